// `tilerunner --check-data DIR`, the level author's tool: each item pattern passable or why not,
// a clear error for a folder that does not load, and the warning of a game started on unfair data.
#include <gtest/gtest.h>

#include <string>

#include "platform/test_folder.h"
#include "scenario/scenario_support.h"

namespace {

using scenario::Json;
using scenario::Result;
using scenario::runProgram;

// Each test runs the program as a user would and judges it by its exit code and its printed text
// alone. The shipped data is the fair case; unfair and broken folders are edited copies made by
// DataCopy. Exit code 0 means every pattern is passable, 1 that a pattern is unfair or the folder
// does not load, and 2 that the flags are refused.
const std::filesystem::path kShipped = scenario::shippedData();

// A copy of the shipped data whose world generator `change` edits.
class DataCopy {
 public:
  // `change` runs inside the constructor, so whatever it captures is set, and the edited file
  // written, before the test can use path().
  DataCopy(const std::string& label, const std::function<void(Json&)>& change)
      : folder_(label) {
    std::filesystem::copy(kShipped, folder_.path() / "data",
                          std::filesystem::copy_options::recursive);
    const auto scene = folder_.path() / "data/world/world_scene.json";
    Json json = Json::parse(scenario::readFile(scene));
    change(json["objects"][0]["components"][0]);
    // The stream is a temporary: it closes at the end of this statement, so the program finds the
    // whole file on disk.
    std::ofstream(scene) << json.dump(1);
  }
  std::string path() const { return (folder_.path() / "data").string(); }

 private:
  testing_support::TestFolder folder_;
};

// A pattern with a roll bar one slot after an obstacle, on every lane.
void addJumpThenRollAtOnce(Json& generator) {
  // The pattern has 31 slots, with items at 19 and 20 only. All three lanes get the same line, so
  // changing lane offers no way round.
  Json line = Json::array();
  for (int s = 0; s < 31; ++s)
    line.push_back({s == 20 ? 2 : (s == 19 ? 3 : 0), 0});
  generator["patternItem"].push_back(
      {{"itemType_Left", line}, {"itemType_Middle", line}, {"itemType_Right", line}});
}

TEST(CheckData, SaysOfEveryShippedPatternThatItIsPassable) {
  const Result r = runProgram("--check-data " + kShipped.string());
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("/patternItem/0: passable\n"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("every item pattern is passable"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("not passable"), std::string::npos) << r.output;
}

TEST(CheckData, NamesTheUnfairPatternAndWhereEveryWayEnds) {
  int added = 0;
  const DataCopy data("check-unfair", [&](Json& g) {
    // The size before the append is the new pattern's index: with four patterns, 0 to 3, the added
    // one is 4. Counting after the append would name one too many.
    added = static_cast<int>(g["patternItem"].size());
    addJumpThenRollAtOnce(g);
  });
  const Result r = runProgram("--check-data " + data.path());
  EXPECT_EQ(r.exitCode, 1) << r.output;
  const std::string line = "/patternItem/" + std::to_string(added) + ": not passable: at speed ";
  const size_t at = r.output.find(line);
  ASSERT_NE(at, std::string::npos) << r.output;
  // Searching from `at` keeps an earlier line of the output from satisfying this.
  EXPECT_NE(r.output.find("every way ends at slot 20", at), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("/patternItem/0: passable"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("some item patterns are not passable"), std::string::npos) << r.output;
}

TEST(CheckData, ABrokenFolderIsAClearErrorAndNonZero) {
  // operator[] adds a key it does not find, so this spelling must match the data's own, or the
  // real field would stay as it was.
  const DataCopy data("check-broken", [](Json& g) { g["defaulPattern"] = 999; });
  const Result r = runProgram("--check-data " + data.path());
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.output.find("world_scene.json:/objects/0/components/0/defaulPattern"),
            std::string::npos)
      << r.output;
  const Result missing = runProgram("--check-data /nonexistent");
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.output.find("/nonexistent/game.json"), std::string::npos) << missing.output;
}

TEST(CheckData, TakesNoOtherFlags) {
  const Result r = runProgram("--check-data " + kShipped.string() + " --seed 3");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.output.find("--check-data takes no other flags"), std::string::npos) << r.output;
}

TEST(CheckData, TheGameWarnsOfUnfairPatternsInAGivenDataFolderAndPlaysOn) {
  const DataCopy data("check-warn", addJumpThenRollAtOnce);
  const Result r = runProgram("--headless --frames 10 --data " + data.path());
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("warning: " + data.path() + ": /patternItem/"), std::string::npos)
      << r.output;
  // The shipped folder, given by the same flag, shows that the warning comes from the pattern and
  // not from --data itself.
  const Result fair = runProgram("--headless --frames 10 --data " + kShipped.string());
  EXPECT_EQ(fair.output.find("warning"), std::string::npos) << fair.output;
}

}  // namespace
