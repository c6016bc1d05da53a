// Replays: the same script gives the same trace, byte for byte, and a recorded session (--record)
// replays to the trace of the session itself, whether a script or the built-in player played it.
#include <gtest/gtest.h>

#include "platform/test_folder.h"
#include "scenario/journey.h"

namespace scenario {
namespace {

// A fresh copy of the journey's starting preferences (a run writes to its preferences file).
std::filesystem::path freshPrefs(const JourneyFiles& files, const std::string& name) {
  // The file is written anew from kStoredCoins rather than copied from files.prefs, so it holds
  // the starting balance even after a run has changed files.prefs. It lies in the same folder, so
  // each caller needs its own name.
  const std::filesystem::path copy = files.prefs.parent_path() / name;
  std::ofstream(copy) << "{\"Coin\": " << kStoredCoins << "}\n";
  return copy;
}

// Both runs share the script and the data but get their own preferences and trace; on one shared
// preferences file the second run would start from what the first had saved.
TEST(Replay, TheSameScriptGivesTheSameTraceTwice) {
  testing_support::TestFolder folder("replay-twice");
  const JourneyFiles files = prepareJourney(folder.path());
  std::string traces[2];
  for (int i = 0; i < 2; ++i) {
    const auto trace = folder / ("trace" + std::to_string(i) + ".jsonl");
    const Result r = runProgram(
        journeyArguments(files, freshPrefs(files, "prefs" + std::to_string(i) + ".json"), trace));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    traces[i] = readFile(trace);
  }
  // readFile gives an empty string for a file it can't open, and two empty traces would compare
  // equal, so the length is checked first.
  EXPECT_GT(traces[0].size(), 100000u);
  // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both long texts when they differ.
  EXPECT_TRUE(traces[0] == traces[1]) << "the two traces differ";
}

TEST(Replay, ARecordedScriptedSessionReplaysToTheSameTrace) {
  testing_support::TestFolder folder("replay-record");
  const JourneyFiles files = prepareJourney(folder.path());
  const auto recording = folder / "session.txt";
  // This run saves into files.prefs, which from here on holds the balance at the session's end and
  // is compared with the replay's at the last line.
  const Result played = runProgram(journeyArguments(files, files.prefs, files.trace) +
                                   " --record " + recording.string());
  ASSERT_EQ(played.exitCode, 0) << played.output;
  // The recording starts from the preferences the session started with, not those it left.
  EXPECT_EQ(Json::parse(readFile(folder / "session.txt.prefs")),
            Json::parse("{\"Coin\": " + std::to_string(kStoredCoins) + "}"));
  // The newline on both sides makes each search match a whole line: "200 click" can't be found
  // inside "1200 click".
  const std::string script = readFile(recording);
  for (const char* line : {"\n200 click PrivacyContinueButton\n", "\n230 click PlayButton\n",
                           "\n260 key D down\n", "\n300 pointer down 640 360\n",
                           "\n302 pointer move 600 362\n", "\n930 click SaveMeCoinButton\n"})
    EXPECT_NE(script.find(line), std::string::npos) << line << " missing from\n" << script;

  // The replay saves to its preferences as well, so it gets a copy and the recorded starting state
  // stays as it was.
  std::filesystem::copy_file(folder / "session.txt.prefs", folder / "replay-prefs.json");
  const auto replayTrace = folder / "replay.jsonl";
  const Result replayed =
      runProgram("--headless --frames " + std::to_string(kJourneyFrames) + " --data " +
                 files.data.string() + " --prefs " + (folder / "replay-prefs.json").string() +
                 " --input " + recording.string() + " --trace " + replayTrace.string());
  ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
  EXPECT_TRUE(readFile(replayTrace) == readFile(files.trace)) << "the replay went otherwise";
  EXPECT_EQ(readFile(folder / "replay-prefs.json"), readFile(files.prefs));
}

TEST(Replay, ARecordedBotSessionReplaysWithoutTheBot) {
  testing_support::TestFolder folder("replay-bot");
  // Both runs need the same length and seed: the trace has a line for each frame, and without
  // --daily the seed makes the road.
  const std::string common = "--headless --seconds 40 --seed 5 --data " + shippedData();
  const auto recording = folder / "bot.txt";
  const Result played = runProgram(common + " --bot --record " + recording.string() + " --trace " +
                                   (folder / "bot.jsonl").string());
  ASSERT_EQ(played.exitCode, 0) << played.output;
  const std::string script = readFile(recording);
  const size_t privacy = script.find(" click PrivacyContinueButton\n");
  const size_t play = script.find(" click PlayButton\n");
  EXPECT_NE(privacy, std::string::npos) << script;
  EXPECT_LT(privacy, play) << "the notice is accepted before Play";
  // The bot's steering must be in the recording as key lines, because the replay runs without
  // --bot and has no other source of input.
  EXPECT_NE(script.find(" key "), std::string::npos) << script;

  std::filesystem::copy_file(folder / "bot.txt.prefs", folder / "replay-prefs.json");
  const Result replayed =
      runProgram(common + " --prefs " + (folder / "replay-prefs.json").string() + " --input " +
                 recording.string() + " --trace " + (folder / "replay.jsonl").string());
  ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
  const Trace trace = readTrace(folder / "bot.jsonl");
  ASSERT_FALSE(trace.empty());
  // Two sessions that both stood still would match too, so the bot must have covered some
  // distance.
  EXPECT_GT(trace.back()["distance"].get<float>(), 100) << "the bot played";
  EXPECT_TRUE(readFile(folder / "replay.jsonl") == readFile(folder / "bot.jsonl"))
      << "the replay went otherwise";
}

}  // namespace
}  // namespace scenario
