// The program itself on the shipped data: a scripted first launch with a prepared preferences file
// goes splash, title, shop, title, game, as the trace's screen events and screen field show; the
// purchase is in the log and in the preferences file afterwards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/prefs/preferences.h"
#include "platform/test_folder.h"

namespace {

// Single quotes make the shell take the path as one word, spaces and dollar signs included. A path
// that holds a single quote itself would end the word early.
std::string Quote(const std::filesystem::path& p) {
  return "'" + p.string() + "'";
}

TEST(HeadlessFirstLaunch, SplashTitleShopPurchaseBackAndPlay) {
  testing_support::TestFolder folder("front-headless");
  {
    // The block closes this store before the program opens the same file, so the program starts
    // from the 1000 coins saved here.
    plat::Preferences prepared(folder / "prefs.json");
    prepared.setInt("Coin", 1000);
    prepared.save();
  }
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // script before the program reads it.
  std::ofstream(folder / "script.txt") << "# accept the notice, buy character 1, play\n"
                                          "150 click PrivacyContinueButton\n"
                                          "160 click ShopButton\n"
                                          "170 gui btnArrowLeft\n"
                                          "180 gui btnBuy\n"
                                          "190 gui btnBack\n"
                                          "200 click PlayButton\n";
  const std::string command = Quote(TR_BINARY) + " --headless --frames 240 --data " +
                              Quote(std::filesystem::path(TR_SOURCE_DIR) / "data") + " --prefs " +
                              Quote(folder / "prefs.json") + " --input " +
                              Quote(folder / "script.txt") + " --trace " +
                              Quote(folder / "trace.jsonl") + " 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);

  std::vector<std::string> screens;
  std::vector<long long> screenFrames;
  bool bought = false;
  std::ifstream trace(folder / "trace.jsonl");
  long long frames = 0;
  // The trace holds one JSON object per line and one line per frame, so counting lines counts
  // frames.
  for (std::string line; std::getline(trace, line); ++frames) {
    const nlohmann::json frame = nlohmann::json::parse(line);
    for (const auto& event : frame["events"]) {
      if (event.contains("screen")) {
        screens.push_back(event["screen"]);
        screenFrames.push_back(frame["frame"]);
      }
      bought = bought || (event.contains("log") && event["log"] == "Buy : 1 : True");
    }
    // The frame's screen is the last one loaded.
    if (!screens.empty()) {
      // The events are read first, so on the frame of a load this field must already name the new
      // screen.
      EXPECT_EQ(frame["screen"], screens.back()) << frame["frame"];
    }
  }
  EXPECT_EQ(frames, 240);
  // An assertion, because the indexes 1, 2 and 4 used below need the whole list.
  ASSERT_EQ(screens, (std::vector<std::string>{"Splash", "Title", "Shop", "Title", "Game"}));
  EXPECT_EQ(screenFrames.front(), 0);
  EXPECT_LT(screenFrames[1], 150) << "the world is built before the script's first click";
  EXPECT_EQ(screenFrames[2], 160);
  EXPECT_EQ(screenFrames[4], 200);
  EXPECT_TRUE(bought);

  const plat::Preferences after(folder / "prefs.json");
  EXPECT_EQ(after.getInt("privacy_policy"), 1);
  EXPECT_EQ(after.getString("Player_1"), "True");
  EXPECT_EQ(after.getInt("SelectPlayer"), 1);
  // Only a fall is asked for, not an exact sum, so the check does not depend on the price in the
  // shipped data.
  EXPECT_LT(after.getInt("Coin"), 1000);
}

}  // namespace
