// The verbs a player uses beyond keys, the pointer and interface clicks, end to end: buying and
// choosing a character with the shop's immediate-mode buttons (`gui`), and watching a rewarded
// video to the end for a revival (`ad`). A returning player with 1000 saved coins, on the road of
// journey.h.
#include <gtest/gtest.h>

#include <memory>

#include "platform/test_folder.h"
#include "scenario/journey.h"

namespace scenario {
namespace {

// The tests index the trace with these numbers and kScript repeats them as text, so a step moved
// in one has to move in the other; kFrames must stay above kClose.
constexpr int kShopClick = 100, kNextCharacter = 140, kBuy = 160, kBack = 180, kPlay = 220;
constexpr int kVideoClick = 900, kReward = 960, kClose = 961, kFrames = 1100;
constexpr int kSecondCharacterPrice = 300;  // of the shipped shop

const char* kScript =
    "100 click ShopButton\n"
    "140 gui btnArrowLeft   # the next character\n"
    "160 gui btnBuy\n"
    "180 gui btnBack\n"
    "220 click PlayButton\n"
    "900 click SaveMeVideoButton\n"
    "960 ad reward          # watched to the end ...\n"
    "961 ad close           # ... and closed\n";

class ShopAndVideo : public testing::Test {
 protected:
  // gtest calls this once before the suite's first test, so both tests read the records of a
  // single run.
  static void SetUpTestSuite() {
    folder = std::make_unique<testing_support::TestFolder>("shop-video");
    const JourneyFiles files = prepareJourney(folder->path());
    // The temporary stream dies at the end of the statement, which flushes and closes the file
    // before the program starts.
    std::ofstream(*folder / "script.txt") << kScript;
    std::ofstream(*folder / "prefs.json")
        << "{\"Coin\": " << kStoredCoins << ", \"privacy_policy\": 1}\n";
    const auto trace = *folder / "trace.jsonl";
    result =
        runProgram("--headless --frames " + std::to_string(kFrames) + " --data " +
                   files.data.string() + " --prefs " + (*folder / "prefs.json").string() +
                   " --input " + (*folder / "script.txt").string() + " --trace " + trace.string());
    frames = readTrace(trace);
    // Read once the run is over, from the path given as --prefs, so it holds what the run left
    // there.
    prefsAfter = Json::parse(readFile(*folder / "prefs.json"));
  }
  static void TearDownTestSuite() { folder.reset(); }

  // A fatal failure here keeps the test body from running, so the bodies can index frames up to
  // kFrames - 1.
  void SetUp() override {
    ASSERT_EQ(result.exitCode, 0) << result.output;
    ASSERT_EQ(frames.size(), static_cast<size_t>(kFrames));
  }

  static inline std::unique_ptr<testing_support::TestFolder> folder;
  static inline Result result;
  static inline Trace frames;
  static inline Json prefsAfter;
};

TEST_F(ShopAndVideo, TheShopsButtonsBuyAndChooseACharacterWithTheStoredCoins) {
  EXPECT_TRUE(hasEvent(frames[kShopClick], "screen", "Shop"));
  // 1000 - 300 = 700: the log line looked for is SaveCoin700, and the saved Coin has to agree with
  // it.
  const int left = kStoredCoins - kSecondCharacterPrice;
  EXPECT_TRUE(hasEvent(frames[kBuy], "log", "SaveCoin" + std::to_string(left)));
  EXPECT_TRUE(hasEvent(frames[kBuy], "log", "Buy : 1 : True"));
  EXPECT_TRUE(hasEvent(frames[kBack], "screen", "Title"));
  EXPECT_TRUE(hasEvent(frames[kPlay], "screen", "Game"));
  EXPECT_EQ(prefsAfter["Coin"], left);
  EXPECT_EQ(prefsAfter["Player_1"], "True");
  EXPECT_EQ(prefsAfter["SelectPlayer"], 1);
  // Frames 101 to 159: moving to the next character must not buy it before btnBuy is pressed.
  for (int f = kShopClick + 1; f < kBuy; ++f)
    EXPECT_FALSE(hasEvent(frames[f], "log", "Buy : 1 : True")) << "frame " << f;
}

TEST_F(ShopAndVideo, AVideoWatchedToTheEndRevivesTheRunnerForNothing) {
  const std::vector<int> deaths = deathFrames(frames);
  // Fatal, because deaths[0] is read next.
  ASSERT_EQ(deaths.size(), 1u);
  const int panel = firstFrame(
      frames, [](const Json& f) { return panelEvent(f, "savemeGroup", true); }, deaths[0]);
  ASSERT_GT(panel, 0);
  ASSERT_LT(panel, kVideoClick) << "the script clicks while the panel is up";
  // Frames 900 to 960, the reward's own included: the reward alone revives nobody, the revival
  // comes with the close at 961.
  for (int f = kVideoClick; f < kClose; ++f) {
    EXPECT_EQ(frames[f]["revivalCount"], 0) << "frame " << f;
    EXPECT_FALSE(panelEvent(frames[f], "resultGroup", true))
        << "the countdown waits for the video, frame " << f;
  }
  EXPECT_TRUE(hasEvent(frames[kClose], "log", "Reviving"));
  EXPECT_EQ(frames[kClose]["revivalCount"], 1);
  EXPECT_FLOAT_EQ(frames[kClose]["life"].get<float>(), 1);
  // rfind from position 0 can match only at the start, so this tests a prefix; contains comes
  // first so that events without a log are passed over.
  for (const Json& f : frames)
    for (const Json& e : f["events"])
      EXPECT_FALSE(e.contains("log") && e["log"].get<std::string>().rfind("ChangeCoin", 0) == 0)
          << "a video revival costs no coins: " << e;
}

}  // namespace
}  // namespace scenario
