// A parked bus, end to end on the shipped game: a lane change into its side knocks the runner back
// ("Hit", the lane it came from) without a death, its roof can be landed on, and running into its
// front is a death as for any obstacle.
#include <gtest/gtest.h>

#include <string>

#include "platform/test_folder.h"
#include "scenario/scenario_support.h"

namespace scenario {
namespace {

// Every tile carries a bus at slot 20 of one lane: its front at z = 27 on the first tile, its
// body on to z = 35. The runner, started by Play at frame 230, is at z = 26 in frame 601.
struct BusCase {
  const char* name;
  const char* busLine;
  const char* moves;  // script lines after Play
  bool dies;
};

struct BusRun {
  Result result;
  Trace trace;
};

BusRun runPastTheBus(const BusCase& c) {
  testing_support::TestFolder folder("bus");
  writeDataWithRoad(folder / "data", {{c.busLine, {{20, "ParkedBus"}}}});
  const auto script = folder / "moves.txt";
  std::ofstream(script) << "200 click PrivacyContinueButton\n230 click PlayButton\n" << c.moves;
  const auto trace = folder / "trace.jsonl";
  BusRun run;
  run.result = runProgram("--headless --frames 760 --data " + (folder / "data").string() +
                          " --input " + script.string() + " --trace " + trace.string());
  run.trace = readTrace(trace);
  return run;
}

class ParkedBus : public testing::TestWithParam<BusCase> {};

TEST_P(ParkedBus, KnocksBackFromItsSideCarriesOnItsRoofKillsAtItsFront) {
  const BusRun run = runPastTheBus(GetParam());
  ASSERT_EQ(run.result.exitCode, 0) << run.result.output;
  const std::vector<int> deaths = deathFrames(run.trace);
  EXPECT_EQ(!deaths.empty(), GetParam().dies);
  if (GetParam().dies) {
    EXPECT_TRUE(hasEvent(run.trace[deaths[0]], "sound", "HitOBJ"));
    EXPECT_NEAR(run.trace[deaths[0]]["runner"]["z"].get<double>(), 26.5, 0.5);
  }
}

INSTANTIATE_TEST_SUITE_P(Moves, ParkedBus,
                         testing::Values(BusCase{"run_into_its_front", "itemType_Middle", "", true},
                                         BusCase{"change_lane_into_its_side", "itemType_Right",
                                                 "620 key D down\n621 key D up\n", false},
                                         BusCase{"jump_onto_its_roof", "itemType_Middle",
                                                 "592 key W down\n593 key W up\n", false}),
                         [](const testing::TestParamInfo<BusCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(ParkedBusSide, ALaneChangeIntoItGivesHitAndTheKnockBackToTheLaneItCameFrom) {
  const BusRun run = runPastTheBus({"", "itemType_Right", "620 key D down\n621 key D up\n", false});
  ASSERT_EQ(run.result.exitCode, 0) << run.result.output;
  const int hit = firstFrame(run.trace, [](const Json& f) { return hasEvent(f, "log", "Hit"); });
  ASSERT_GE(hit, 0) << "no knock-back";
  EXPECT_EQ(run.trace[hit]["lane"], "Middle");
  EXPECT_LT(run.trace[hit]["runner"]["x"].get<double>(), 1.0) << "stopped at the bus's side";
  // The runner is back on the middle lane, beside the bus, and runs on past it.
  const int settled = firstFrame(
      run.trace, [](const Json& f) { return f["runner"]["x"].get<double>() == 0; }, hit);
  ASSERT_GE(settled, 0);
  EXPECT_LT(run.trace[settled]["runner"]["z"].get<double>(), 35);
  EXPECT_GT(run.trace.back()["runner"]["z"].get<double>(), 36);
}

TEST(ParkedBusRoof, ARunnerThatJumpsOntoItRunsAlongItsRoof) {
  const BusRun run =
      runPastTheBus({"", "itemType_Middle", "592 key W down\n593 key W up\n", false});
  ASSERT_EQ(run.result.exitCode, 0) << run.result.output;
  const int onRoof = firstFrame(run.trace, [](const Json& f) {
    return f["runner"].is_object() && f["runner"]["z"].get<double>() > 31;
  });
  ASSERT_GE(onRoof, 0);
  EXPECT_NEAR(run.trace[onRoof]["runner"]["y"].get<double>(), 1.3, 0.05);
}

}  // namespace
}  // namespace scenario
