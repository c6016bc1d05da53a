// The replayer gives the headless program's score for the same seed, preferences and inputs, every
// time, on fresh engines; it keeps its bounds; and it reports what showed, for the timing rules.
#include "board/run_replay.h"

#include <gtest/gtest.h>

#include <variant>

#include "board/human_timing.h"
#include "board_fixtures.h"

namespace board {
namespace {

using board_tests::kHumanScript;
using board_tests::kHumanSeed;
using board_tests::kHumanTicks;

// Replays scripted runs through a RunReplayer and holds the outcome against what the headless
// program reports for the same seed, preferences and inputs. Expected scores are worked out while
// the tests run, not stored as constants, so a change in the game's rules moves both sides
// together. Many tests start from this request, change a field if needed, and hand it to the one
// replayer they share. The ticks at which something showed then go from the outcome to
// inhumanTiming, which has to accept the human script and refuse the built-in player's.
ReplayRequest humanRun() {
  return {kHumanSeed, {}, app::parseInputScript(kHumanScript, "human"), kHumanTicks};
}

// Built on the first call and kept for the life of the process, so the tests share one object and
// none may rely on being the first to use it. A test that needs another data folder makes its own
// RunReplayer.
RunReplayer& shippedReplayer() {
  static RunReplayer replayer(scenario::shippedData());
  return replayer;
}

TEST(RunReplay, GivesTheHeadlessProgramsScoreOnEveryFreshEngine) {
  const long long expected = board_tests::programScore(kHumanScript, kHumanSeed, kHumanTicks);
  // Two runs that both ended at zero would agree without proving anything.
  ASSERT_GT(expected, 0);
  // The second round uses the same replayer, so anything the first replay left behind would show
  // as another score.
  for (int i = 0; i < 2; ++i) {
    const ReplayOutcome outcome = shippedReplayer().replay(humanRun(), {});
    ASSERT_TRUE(outcome.finished) << outcome.problem;
    EXPECT_EQ(outcome.score, expected);
    EXPECT_EQ(outcome.runs, 1);
  }
}

TEST(RunReplay, StartingPreferencesAndSeedChangeTheRun) {
  ReplayRequest otherSeed = humanRun();
  otherSeed.seed = kHumanSeed + 1;
  // The program is asked again with the changed seed. The check is that both agree on it, not that
  // this score differs from the one for kHumanSeed.
  const long long expected = board_tests::programScore(kHumanScript, otherSeed.seed, kHumanTicks);
  EXPECT_EQ(shippedReplayer().replay(otherSeed, {}).score, expected);

  // The runner dies at the first obstacles in the middle lane: with enough stored coins the
  // save-me click revives it and the run goes on.
  const char* script = "230 click PlayButton\n680 click SaveMeCoinButton\n";
  const int64_t ticks = 3000;
  testing_support::TestFolder folder("board-prefs");
  // Each stream is a temporary that closes at the end of its statement, so both files are complete
  // before the program starts.
  std::ofstream(folder / "prefs.json") << "{\"Coin\": 1000}\n";
  std::ofstream(folder / "script.txt") << script;
  const scenario::Result r = scenario::runProgram("--headless --frames " + std::to_string(ticks) +
                                                  " --seed " + std::to_string(kHumanSeed) +
                                                  " --prefs " + (folder / "prefs.json").string() +
                                                  " --input " + (folder / "script.txt").string());
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const long long revivedScore = board_tests::summaryScore(r.output);
  // Without the stored coins the same script has to score differently. Otherwise the last
  // comparison would also pass for a replayer that ignores the preferences.
  EXPECT_NE(revivedScore, board_tests::programScore(script, kHumanSeed, ticks));
  const ReplayRequest revived{
      kHumanSeed, {{"Coin", 1000}}, app::parseInputScript(script, "s"), ticks};
  EXPECT_EQ(shippedReplayer().replay(revived, {}).score, revivedScore);
}

TEST(RunReplay, RecordsTheScreensAndPanelsShownOutsideARun) {
  const ReplayOutcome outcome = shippedReplayer().replay(humanRun(), {});
  // Stops the test here when nothing was recorded, because front() on an empty vector is
  // undefined.
  ASSERT_FALSE(outcome.shownTicks.empty());
  // The first screen loads in the first tick; none of them while the run plays (from 230).
  EXPECT_EQ(outcome.shownTicks.front(), 0);
  // Equal neighbours pass, so two things shown in the same tick are allowed.
  EXPECT_TRUE(std::is_sorted(outcome.shownTicks.begin(), outcome.shownTicks.end()));
  // Looks only at ticks 230 to 300, both included. A panel shown later, such as after the runner's
  // death, does not fail this check.
  EXPECT_TRUE(std::none_of(outcome.shownTicks.begin(), outcome.shownTicks.end(),
                           [](int64_t tick) { return tick >= 230 && tick <= 300; }));
  EXPECT_FALSE(inhumanTiming(humanRun().script, outcome.shownTicks, kRunTick).has_value());
}

TEST(RunReplay, KeepsItsBounds) {
  // The second case is one tick over its limit. The third sits exactly on it, so the tick check
  // lets it through and only the time bound of zero can stop it. Its problem text therefore also
  // shows that the limit itself is allowed.
  struct Case {
    int64_t ticks;
    ReplayBounds bounds;
    std::string problem;
  } cases[] = {
      {0, {}, "the run's ticks are out of range"},
      {kHumanTicks,
       {kHumanTicks - 1, std::chrono::milliseconds(5000)},
       "the run's ticks are out of range"},
      {kHumanTicks,
       {kHumanTicks, std::chrono::milliseconds(0)},
       "the re-play took longer than its bound"},
  };
  for (const Case& c : cases) {
    ReplayRequest request = humanRun();
    request.ticks = c.ticks;
    const ReplayOutcome outcome = shippedReplayer().replay(request, c.bounds);
    EXPECT_FALSE(outcome.finished) << c.ticks;
    EXPECT_EQ(outcome.problem, c.problem);
  }
}

TEST(RunReplay, ASessionRecordedWithFirstRunHintsReplaysWithThem) {
  // The built-in player on fresh preferences with the hints on: its lessons slow the run down.
  const int64_t ticks = 1800;
  testing_support::TestFolder folder("board-hints");
  const auto recording = folder / "bot.txt";
  const scenario::Result played =
      scenario::runProgram("--headless --bot --hints --frames " + std::to_string(ticks) +
                           " --seed 3 --record " + recording.string());
  ASSERT_EQ(played.exitCode, 0) << played.output;
  const std::string script = scenario::readFile(recording);
  // A ReplayRequest carries only seed, preferences, script and ticks, so the hints setting can
  // reach the replay only as a line of the script. The leading line break in the search makes sure
  // that it is a whole line.
  ASSERT_NE(script.find("\n0 hints on\n"), std::string::npos) << script;
  const ReplayRequest request{3, {}, app::parseInputScript(script, "bot"), ticks};
  const ReplayOutcome outcome = shippedReplayer().replay(request, {});
  ASSERT_TRUE(outcome.finished) << outcome.problem;
  EXPECT_EQ(outcome.score, board_tests::summaryScore(played.output));

  // The same presses without the hints line play another run.
  ReplayRequest withoutHints = request;
  std::erase_if(withoutHints.script, [](const app::ScriptLine& line) {
    return std::holds_alternative<app::HintsEvent>(line.input);
  });
  // Exactly one line must have gone. Had none been removed, both requests would be the same and
  // the last check would compare a run with itself.
  ASSERT_EQ(withoutHints.script.size() + 1, request.script.size());
  EXPECT_NE(shippedReplayer().replay(withoutHints, {}).score, outcome.score);
}

TEST(RunReplay, ABadDataFolderIsAProblemNotACrash) {
  testing_support::TestFolder folder("board-nodata");
  // Nothing is put in the folder. The replayer can still be constructed, and the trouble is
  // reported by replay() in the outcome.
  RunReplayer replayer(folder.path());
  const ReplayOutcome outcome = replayer.replay(humanRun(), {});
  EXPECT_FALSE(outcome.finished);
  EXPECT_NE(outcome.problem.find("the game's data"), std::string::npos) << outcome.problem;
}

TEST(RunReplay, TheBuiltInPlayersRecordedRunIsRefusedByTheTimingRules) {
  const int64_t ticks = 3600;  // a minute: enough presses to tell
  const std::string recording = board_tests::botRecording(3, ticks);
  ASSERT_FALSE(recording.empty());
  const ReplayRequest request{3, {}, app::parseInputScript(recording, "bot"), ticks};
  const ReplayOutcome outcome = shippedReplayer().replay(request, {});
  // A finished replay with a score above zero shows that the recording is a valid run, so the
  // refusal below comes from its timing alone.
  ASSERT_TRUE(outcome.finished) << outcome.problem;
  EXPECT_GT(outcome.score, 0);
  const auto problem = inhumanTiming(request.script, outcome.shownTicks, kRunTick);
  ASSERT_TRUE(problem.has_value());
  // The reason must be the equal holds, one tick from down to up, and not a tap that came too soon
  // after a panel.
  EXPECT_NE(problem->find("presses were held exactly 1 ticks"), std::string::npos) << *problem;
}

}  // namespace
}  // namespace board
