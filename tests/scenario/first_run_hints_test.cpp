// First-run hints, end to end through the headless program: at the first lane block, the first
// jump and the first roll, game time slows to a quarter until the player makes the gesture; each
// lesson is shown once and saved, so a second run and a new launch show none; Skip hints ends them
// all and is saved; a headless session shows them only with --hints or a script's `hints on`
// line, which a recording keeps, so that the recording replays to the same trace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/test_folder.h"
#include "scenario/scenario_support.h"

namespace scenario {
namespace {

constexpr double kTick = 1.0 / 60;
constexpr int kFrames = 2400;
// Frames after a hint shows that a player takes to make its gesture (in slowed time).
constexpr int kReaction = 8;

// Every tile alike: a plain obstacle in the middle lane with free lanes beside it (slot 25, at
// z = 22 on the first tile), a wall of plain obstacles across the road (slot 12) and a wall of
// roll bars (slot 2).
RoadPattern lessonRoad() {
  RoadPattern road;
  road["itemType_Middle"] = {{25, "Obstacle"}, {12, "Obstacle"}, {2, "ObstacleRoll"}};
  for (const char* side : {"itemType_Left", "itemType_Right"})
    road[side] = {{12, "Obstacle"}, {2, "ObstacleRoll"}};
  return road;
}

const char* kStart = "200 click PrivacyContinueButton\n230 click PlayButton\n";

struct Lesson {
  const char* name;
  const char* key;  // the gesture the player makes for it
};
constexpr Lesson kLessons[] = {{"Lane", "D"}, {"Jump", "W"}, {"Roll", "S"}};

class FirstRunHints : public testing::Test {
 protected:
  void SetUp() override { writeDataWithRoad(folder / "data", lessonRoad()); }

  // Plays `script` (from fresh preferences unless `prefs` names a file) and reads the trace.
  Trace play(const std::string& script, const std::string& flags, const std::string& prefs = "") {
    const auto file = folder / "script.txt";
    std::ofstream(file) << script;
    const auto trace = folder / "trace.jsonl";
    std::string arguments = "--headless --frames " + std::to_string(kFrames) + " --data " +
                            (folder / "data").string() + " --input " + file.string() + " --trace " +
                            trace.string() + " " + flags;
    if (!prefs.empty()) arguments += " --prefs " + prefs;
    last = runProgram(arguments);
    EXPECT_EQ(last.exitCode, 0) << last.output;
    return readTrace(trace);
  }

  // The script of a player who makes each lesson's gesture kReaction frames after it shows; the
  // frames are found by playing the script so far, which repeats up to the next lesson.
  std::string studentScript(const std::string& flags, const std::string& after = "") {
    std::string script = kStart;
    for (const Lesson& lesson : kLessons) {
      const Trace trace = play(script, flags);
      const int shown = logFrame(trace, std::string("Hint ") + lesson.name + " shown");
      if (shown < 0) {
        ADD_FAILURE() << lesson.name << " was never shown";
        return script;
      }
      const int press = shown + kReaction;
      script += std::to_string(press) + " key " + lesson.key + " down\n" +
                std::to_string(press + 3) + " key " + lesson.key + " up\n";
    }
    return script + after;
  }

  static int logFrame(const Trace& trace, const std::string& line, int from = 0) {
    return firstFrame(
        trace, [&](const Json& f) { return hasEvent(f, "log", line); }, from);
  }
  static int logCount(const Trace& trace, const std::string& prefix) {
    int count = 0;
    for (const Json& frame : trace)
      for (const Json& e : frame["events"])
        if (e.contains("log") && e["log"].get<std::string>().rfind(prefix, 0) == 0) ++count;
    return count;
  }
  // Game time frame f advanced by, in ticks.
  static double stepOf(const Trace& trace, int f) {
    return (trace[f + 1]["t"].get<double>() - trace[f]["t"].get<double>()) / kTick;
  }
  // The frames from `from` to before `to` whose game time step is not `share` of a tick (the
  // trace writes game time to a ten-thousandth of a second).
  static std::vector<int> stepsOtherThan(const Trace& trace, double share, int from, int to) {
    constexpr double kTraceRounding = 0.01;  // of a tick
    std::vector<int> other;
    for (int f = from; f < to && f + 1 < static_cast<int>(trace.size()); ++f)
      if (std::abs(stepOf(trace, f) - share) > kTraceRounding) other.push_back(f);
    return other;
  }

  testing_support::TestFolder folder{"first-run-hints"};
  Result last;
};

TEST_F(FirstRunHints, EachLessonSlowsTimeToAQuarterUntilItsGesture) {
  const Trace trace = play(studentScript("--hints"), "--hints");
  int previous = 0;
  for (const Lesson& lesson : kLessons) {
    SCOPED_TRACE(lesson.name);
    const std::string name = std::string("Hint ") + lesson.name;
    const int shown = logFrame(trace, name + " shown");
    const int learnt = logFrame(trace, name + " learnt");
    ASSERT_GT(shown, previous);
    // The gesture is made kReaction frames on; the frame that reads it ends the slow-down.
    EXPECT_EQ(learnt, shown + kReaction);
    EXPECT_EQ(stepsOtherThan(trace, 1, previous + 1, shown + 1), std::vector<int>{})
        << "game time runs as it comes up to the hint";
    EXPECT_EQ(stepsOtherThan(trace, 0.25, shown + 1, learnt + 1), std::vector<int>{})
        << "a quarter while the hint shows";
    EXPECT_NEAR(stepOf(trace, learnt + 1), 1, 0.01) << "and as it comes again after the gesture";
    previous = learnt;
  }
  EXPECT_EQ(logCount(trace, "Hint "), 6) << "each lesson shown and learnt once";
  // Each gesture took the runner past its obstacle; it stops steering after the roll bars.
  const std::vector<int> deaths = deathFrames(trace);
  EXPECT_TRUE(deaths.empty() || deaths[0] > previous + 60) << deaths[0];
}

TEST_F(FirstRunHints, TheSlowDownStartsJustBeforeTheRunnerMeetsTheLessonsObstacle) {
  // Nobody steers: the runner runs into the lane block.
  const Trace without = play(kStart, "");
  const std::vector<int> deaths = deathFrames(without);
  ASSERT_FALSE(deaths.empty());
  const Trace with = play(kStart, "--hints");
  const int shown = logFrame(with, "Hint Lane shown");
  ASSERT_GT(shown, 0);
  EXPECT_NEAR(with[shown]["runner"]["z"].get<double>(),
              without[deaths[0]]["runner"]["z"].get<double>() - 0.6 * 5, 0.1)
      << "0.6 s of running at 5 units a second before the hit";
  // Without the gesture the lesson ends at the hit, is not learnt, and time runs on as it comes.
  const int missed = logFrame(with, "Hint Lane missed");
  EXPECT_EQ(deathFrames(with).front(), missed);
  EXPECT_EQ(stepsOtherThan(with, 1, missed + 1, kFrames - 1), std::vector<int>{});
  EXPECT_EQ(logFrame(with, "Hint Lane learnt"), -1);
}

TEST_F(FirstRunHints, ALessonLearntIsNotShownInTheNextRunNorAfterANewLaunch) {
  // After the three lessons the player stops steering, meets the next wall and, once the result
  // shows, starts a second run on the same road.
  const std::string student = studentScript("--hints");
  const Trace once = play(student, "--hints");
  const int result =
      firstFrame(once, [](const Json& f) { return panelEvent(f, "resultGroup", true); });
  ASSERT_GT(result, 0);
  const auto prefs = folder / "prefs.json";
  const Trace trace = play(student + std::to_string(result + 30) + " click RestartButton\n",
                           "--hints", prefs.string());
  const int learnt = logFrame(trace, "Hint Roll learnt");
  ASSERT_GT(learnt, 0);
  const int second = firstFrame(
      trace, [](const Json& f) { return f["distance"] == 0.0; }, result);
  ASSERT_GT(second, 0) << "a second run started";
  EXPECT_GT(deathFrames(trace).back(), second) << "and met the lane block";
  EXPECT_EQ(logCount(trace, "Hint "), 6) << "the lessons of the first run only";
  EXPECT_EQ(stepsOtherThan(trace, 1, learnt + 1, kFrames - 1), std::vector<int>{});
  const Json saved = Json::parse(readFile(prefs));
  for (const char* key : {"HintLane", "HintJump", "HintRoll"})
    EXPECT_EQ(saved.value(key, 0), 1) << key;

  const Trace relaunched = play(kStart, "--hints", prefs.string());
  EXPECT_EQ(logCount(relaunched, "Hint"), 0);
  EXPECT_EQ(stepsOtherThan(relaunched, 1, 0, kFrames - 1), std::vector<int>{});
}

TEST_F(FirstRunHints, SkipEndsTheLessonShownAndEveryOneToComeAndIsSaved) {
  const Trace shownFirst = play(kStart, "--hints");
  const int shown = logFrame(shownFirst, "Hint Lane shown");
  ASSERT_GT(shown, 0);
  const int skip = shown + 4;
  const auto prefs = folder / "prefs.json";
  // The player then changes lane in time.
  const std::string script = std::string(kStart) + std::to_string(skip) +
                             " click SkipHintsButton\n" + std::to_string(skip + 2) +
                             " key D down\n" + std::to_string(skip + 4) + " key D up\n";
  const Trace trace = play(script, "--hints", prefs.string());
  EXPECT_EQ(logFrame(trace, "Hints skipped"), skip);
  // The frame of the click still ran slowed; the next ones run as they come.
  EXPECT_EQ(stepsOtherThan(trace, 0.25, shown + 1, skip + 1), std::vector<int>{});
  EXPECT_EQ(stepsOtherThan(trace, 1, skip + 1, kFrames - 1), std::vector<int>{});
  EXPECT_EQ(logCount(trace, "Hint "), 1) << "only the lane block's, shown before the skip";
  const Json saved = Json::parse(readFile(prefs));
  EXPECT_EQ(saved.value("HintsSkipped", 0), 1);
  EXPECT_FALSE(saved.contains("HintLane")) << "skipped, not learnt";

  const Trace relaunched = play(kStart, "--hints", prefs.string());
  EXPECT_EQ(logCount(relaunched, "Hint"), 0);
}

TEST_F(FirstRunHints, AHeadlessSessionShowsThemOnlyWhenAskedByFlagOrScript) {
  struct Case {
    const char* name;
    std::string script;
    const char* flags;
    bool shown;
  } cases[] = {
      {"neither", kStart, "", false},
      {"--hints", kStart, "--hints", true},
      {"the script's line", std::string("0 hints on\n") + kStart, "", true},
      {"the script turns them off", std::string("0 hints off\n") + kStart, "", false},
      {"the built-in player", "", "--bot", false},
      {"the built-in player with --hints", "", "--bot --hints", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Trace trace = play(c.script, c.flags);
    EXPECT_EQ(logFrame(trace, "Hint Lane shown") >= 0, c.shown);
  }
}

TEST_F(FirstRunHints, ARecordedSessionWithHintsReplaysToTheSameTrace) {
  const std::string script = studentScript("--hints");
  const auto recording = folder / "session.txt";
  const Trace played = play(script, "--hints --record " + recording.string());
  const std::string recorded = readFile(recording);
  EXPECT_NE(recorded.find("\n0 hints on\n"), std::string::npos) << recorded;
  const std::string playedTrace = readFile(folder / "trace.jsonl");
  EXPECT_EQ(logCount(played, "Hint "), 6);

  // Replayed without --hints: the recording's own line shows them.
  std::filesystem::copy_file(folder / "session.txt.prefs", folder / "replay-prefs.json");
  const auto file = folder / "replay.jsonl";
  const Result replayed = runProgram("--headless --frames " + std::to_string(kFrames) + " --data " +
                                     (folder / "data").string() + " --prefs " +
                                     (folder / "replay-prefs.json").string() + " --input " +
                                     recording.string() + " --trace " + file.string());
  ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
  EXPECT_TRUE(readFile(file) == playedTrace) << "the replay went otherwise";
}

}  // namespace
}  // namespace scenario
