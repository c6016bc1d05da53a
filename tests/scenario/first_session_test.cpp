// The scripted first session, end to end through the tilerunner program (see journey.h): each
// test follows one part of it in the per-frame trace and in the preferences it leaves.
#include <gtest/gtest.h>

#include <memory>

#include "platform/test_folder.h"
#include "scenario/journey.h"

namespace scenario {
namespace {

// The whole journey is played once for the suite, and the tests only read what it left: the trace,
// the preferences, the output and the frames of the two deaths. A trace index is a frame number of
// the script, so the constants of journey.h index the trace directly. No test changes the shared
// results, so the tests can run in any order.
constexpr int kFramesPerSecond = 60;

class FirstSession : public testing::Test {
 protected:
  // The order matters: the journey's files must exist before the run, and the preferences are
  // parsed after it because the program saves into the same file that gave it the starting coins.
  static void SetUpTestSuite() {
    folder = std::make_unique<testing_support::TestFolder>("first-session");
    files = prepareJourney(folder->path());
    result = runProgram(journeyArguments(files, files.prefs, files.trace));
    trace = readTrace(files.trace);
    prefsAfter = Json::parse(readFile(files.prefs));
    deaths = deathFrames(trace);
  }
  static void TearDownTestSuite() { folder.reset(); }

  // A fatal failure here keeps the test body from running, so the bodies may index the trace at
  // the script's frames and use deaths[0] and deaths[1] without checking them again.
  void SetUp() override {
    ASSERT_EQ(result.exitCode, 0) << result.output;
    ASSERT_EQ(trace.size(), static_cast<size_t>(kJourneyFrames));
    ASSERT_EQ(deaths.size(), 2u) << "the runner should die twice at the wall";
  }

  // These three need a frame from the Play click on: before it the runner is null in the trace,
  // and converting null to a number throws.
  static float x(int frame) { return trace[frame]["runner"]["x"]; }
  static float y(int frame) { return trace[frame]["runner"]["y"]; }
  static float z(int frame) { return trace[frame]["runner"]["z"]; }

  static inline std::unique_ptr<testing_support::TestFolder> folder;
  static inline JourneyFiles files;
  static inline Result result;
  static inline Trace trace;
  static inline Json prefsAfter;
  static inline std::vector<int> deaths;
};

TEST_F(FirstSession, LaunchGoesFromTheSplashThroughTheTitleToARunOnPlay) {
  const int title = firstFrame(trace, [](const Json& f) { return hasEvent(f, "screen", "Title"); });
  const int game = firstFrame(trace, [](const Json& f) { return hasEvent(f, "screen", "Game"); });
  EXPECT_TRUE(hasEvent(trace[0], "screen", "Splash"));
  // firstFrame gives -1 when nothing matches, so this rejects a title that never came as well as
  // one in frame 0, which belongs to the splash.
  ASSERT_GT(title, 0);
  EXPECT_LT(title, kPrivacyClick) << "the title must be up before the script clicks";
  EXPECT_EQ(game, kPlayClick);
  for (int f = 0; f < game; ++f) {
    EXPECT_TRUE(trace[f]["runner"].is_null()) << "frame " << f;
    EXPECT_NE(trace[f]["screen"], "Game") << "frame " << f;
  }
  EXPECT_EQ(trace[game]["screen"], "Game");
  EXPECT_EQ(trace[game]["lane"], "Middle");
  EXPECT_FLOAT_EQ(trace[game]["distance"].get<float>(), 0);
  EXPECT_EQ(prefsAfter.value("privacy_policy", 0), 1) << "the privacy notice was accepted";
}

TEST_F(FirstSession, LaneChangesAndTheJumpHappenInTheFrameOfTheirInputWithTheirSounds) {
  // D: to the right lane, turning, with a step.
  EXPECT_EQ(trace[kRightKey - 1]["lane"], "Middle");
  EXPECT_EQ(trace[kRightKey]["lane"], "Right");
  EXPECT_EQ(trace[kRightKey]["anim"], "TurnRight");
  EXPECT_TRUE(hasEvent(trace[kRightKey], "sound", "Step"));
  // Half a second after the key the turn is over and the runner stands on the right lane's centre
  // line, at 1.8.
  EXPECT_NEAR(x(kRightKey + 30), 1.8f, 0.01f);
  // The swipe to the left: recognised once it has gone 40 pixels, back to the middle.
  EXPECT_EQ(trace[kSwipeMove - 1]["lane"], "Right");
  // The pointer goes down at x = 640 and this move takes it to 600, exactly 40 pixels, so the
  // swipe counts in this frame, before the pointer is released.
  EXPECT_EQ(trace[kSwipeMove]["lane"], "Middle");
  EXPECT_EQ(trace[kSwipeMove]["anim"], "TurnLeft");
  EXPECT_TRUE(hasEvent(trace[kSwipeMove], "sound", "Step"));
  EXPECT_NEAR(x(kSwipeMove + 30), 0, 0.01f);
  // W: a jump up above the obstacles' height, and down again.
  EXPECT_FALSE(hasEvent(trace[kJumpKey - 1], "sound", "Jump"));
  EXPECT_TRUE(hasEvent(trace[kJumpKey], "sound", "Jump"));
  EXPECT_EQ(trace[kJumpKey]["anim"], "Jump");
  // A third of a second is 20 frames, so the height is read at frame 360, in mid-jump; by frame
  // 400 the runner is on the ground again.
  EXPECT_GT(y(kJumpKey + kFramesPerSecond / 3), 1.5f);
  EXPECT_FLOAT_EQ(y(kJumpKey + kFramesPerSecond), 0);
  int steps = 0, jumps = 0;
  // Counting up to the first death catches sounds outside the input frames too: the two steps are
  // the D key and the swipe, the jump is W.
  for (int f = 0; f < deaths[0]; ++f) {
    steps += hasEvent(trace[f], "sound", "Step");
    jumps += hasEvent(trace[f], "sound", "Jump");
  }
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(jumps, 1);
}

TEST_F(FirstSession, APowerUpAndTheCoinsOfTheMiddleLaneAreCollected) {
  const int powerUp =
      firstFrame(trace, [](const Json& f) { return hasEvent(f, "item", "ItemJump"); });
  // The power-up is at z = 47 - 28 = 19, 24 units from the start. At 5 units a second that takes
  // about 4.8 s, or 288 frames after Play at 230, well after the jump at 340.
  ASSERT_GT(powerUp, kJumpKey);
  EXPECT_TRUE(hasEvent(trace[powerUp], "sound", "GetItem"));
  EXPECT_LT(powerUp, deaths[0]);
  int coins = 0;
  for (int f = powerUp; f < deaths[0]; ++f) {
    // The run's coin count must rise by one in a frame with a coin event and stay level in the
    // others, so a coin counted twice or without its event fails here.
    const float gained = trace[f]["coin"].get<float>() - trace[f - 1]["coin"].get<float>();
    if (hasEvent(trace[f], "item", "Coin")) {
      ++coins;
      EXPECT_TRUE(hasEvent(trace[f], "sound", "GetCoin")) << "frame " << f;
      EXPECT_FLOAT_EQ(gained, 1) << "frame " << f;
    } else {
      EXPECT_FLOAT_EQ(gained, 0) << "frame " << f;
    }
  }
  // One for each of the slots 20 to 24.
  EXPECT_EQ(coins, 5);
}

TEST_F(FirstSession, TheWallKillsTheRunnerAndTheSaveMePanelOpensTwoSecondsLater) {
  const int death = deaths[0];
  EXPECT_TRUE(hasEvent(trace[death], "item", "Obstacle"));
  EXPECT_TRUE(hasEvent(trace[death], "sound", "HitOBJ"));
  EXPECT_EQ(trace[death]["anim"], "Dead");
  // Slot 8 puts the wall at z = 39, and the runner is stopped 0.65 before it, at about 38.35. The
  // tolerance covers a little over two frames of running, at 5/60 of a unit each.
  EXPECT_NEAR(z(death), 47 - 8 - 0.65f, 0.2f) << "met at the wall's near face";
  const int panel = firstFrame(
      trace, [](const Json& f) { return panelEvent(f, "savemeGroup", true); }, death);
  EXPECT_NEAR(panel - death, 2 * kFramesPerSecond, 1);
  for (int f = death; f < panel; ++f)
    EXPECT_FLOAT_EQ(z(f), z(death)) << "the runner stays where it died, frame " << f;
}

TEST_F(FirstSession, ACoinRevivalKeepsTheRunsDistanceAndCoinsAndPutsTheRunnerBackOnTheRoad) {
  // The frame before the click is the baseline: the revival must raise the count and restore the
  // life while the run's distance and coins carry over unchanged.
  const Json& before = trace[kCoinRevivalClick - 1];
  const Json& after = trace[kCoinRevivalClick];
  EXPECT_EQ(before["revivalCount"], 0);
  // The price is paid from the stored coins, not from those of the run, which is why the run's own
  // count can stay the same below.
  EXPECT_TRUE(hasEvent(after, "log", "ChangeCoin-" + std::to_string(kFirstRevivalPrice)));
  EXPECT_TRUE(hasEvent(after, "log", "Reviving"));
  EXPECT_TRUE(panelEvent(after, "savemeGroup", false));
  EXPECT_EQ(after["revivalCount"], 1);
  EXPECT_FLOAT_EQ(after["life"].get<float>(), 1);
  EXPECT_FLOAT_EQ(after["distance"].get<float>(), before["distance"].get<float>());
  EXPECT_FLOAT_EQ(after["coin"].get<float>(), before["coin"].get<float>());
  EXPECT_EQ(after["lane"], "Middle");
  EXPECT_LT(z(kCoinRevivalClick), 0) << "back at the start of the road";
  EXPECT_GT(deaths[1], kCoinRevivalClick) << "running again, into the wall again";
}

TEST_F(FirstSession, TheResultBanksTheRunsCoinsAndStoresTheScoreAsTheBest) {
  // Starting from the second death skips the panel of the first one, which the coin revival
  // closed.
  const int panel = firstFrame(
      trace, [](const Json& f) { return panelEvent(f, "savemeGroup", true); }, deaths[1]);
  ASSERT_GT(panel, 0) << "a video revival is on offer (the coins no longer exceed the price)";
  const int resultShown = firstFrame(
      trace, [](const Json& f) { return panelEvent(f, "resultGroup", true); }, panel);
  ASSERT_GT(resultShown, 0);
  EXPECT_NEAR(resultShown - panel, 3 * kFramesPerSecond, 1) << "after the countdown";
  const Json& end = trace[resultShown];
  // The stored 1000 less the 400 of the revival leaves 600, and the run's coins are added: a run
  // ending with 10 would bank 610.
  const int banked = kStoredCoins - kFirstRevivalPrice + static_cast<int>(end["coin"].get<float>());
  EXPECT_TRUE(hasEvent(end, "log", "SaveCoin" + std::to_string(banked)));
  EXPECT_EQ(prefsAfter["Coin"], banked);
  // The preferences started with coins and no score, so this run's score has nothing to beat.
  EXPECT_EQ(prefsAfter["Score"], scoreOf(end));
  // The first stretch gave five coins and the revival kept them, so more than five means that
  // coins were collected after it.
  EXPECT_GT(end["coin"].get<float>(), 5) << "the second run on the road collected coins too";
  EXPECT_EQ(
      firstFrame(
          trace, [](const Json& f) { return panelEvent(f, "resultGroup", true); }, resultShown + 1),
      -1)
      << "the result is shown once";
}

TEST_F(FirstSession, TheSummaryLineCountsTheDeathsAndTheRevival) {
  EXPECT_NE(result.output.find("Summary: distance "), std::string::npos) << result.output;
  // The score is taken from the last frame of the trace. Two deaths still make one run because a
  // revival continues it, and the line break at the end keeps "runs 1" from matching "runs 10".
  EXPECT_NE(result.output.find("score " + std::to_string(scoreOf(trace.back())) +
                               ", deaths 2, revivals 1, runs 1\n"),
            std::string::npos)
      << result.output;
}

}  // namespace
}  // namespace scenario
