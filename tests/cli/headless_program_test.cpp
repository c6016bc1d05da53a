// The tilerunner program as a player or a test script runs it: exit codes, messages, traces.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/test_folder.h"

#include <sys/stat.h>

namespace {

// Starts the built program through the shell, one command line at a time, and judges it by its
// exit code, its messages and the files it leaves. In these tests 0 means success, 1 means that
// data, a script or an output failed, and 2 means that the command line was refused. Tests that
// need files make them in a TestFolder of their own, pass the paths as arguments, and read the
// results back after the program has ended.
struct Result {
  int exitCode;
  std::string output;  // standard output and standard error
};

// The shell splits the command, so a path with spaces in `arguments` would need quoting by the
// caller. `wrapper` goes directly before the program's path and must end with a space, as in
// "timeout 20 ". The exit code is -1 when the pipe cannot be opened or the command did not exit
// normally.
Result runProgram(const std::string& arguments, const std::string& wrapper = "") {
  const std::string command = wrapper + std::string(TR_BINARY) + " " + arguments + " 2>&1";
  Result result{-1, ""};
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  // Reads until the output ends before closing the pipe. Closing it early could make a program
  // that is still printing fail on its next write.
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
    result.output.append(buffer, n);
  // pclose waits for the command and returns a wait status, not an exit code, so the code has to
  // be taken out of it.
  const int status = pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// A file that does not exist gives no lines, the same as an empty one. A last line without a line
// break still counts.
std::vector<std::string> readLines(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// The full path keeps the tests independent of the folder they are started from.
const std::string kData = std::string("--data ") + TR_SOURCE_DIR + "/data";

TEST(HeadlessProgram, RunsTheShippedDataAndExitsZero) {
  const Result r = runProgram("--headless --frames 30 " + kData);
  EXPECT_EQ(r.exitCode, 0) << r.output;
}

TEST(HeadlessProgram, MissingDataFolderIsAClearErrorAndNonZero) {
  const Result r = runProgram("--headless --frames 5 --data /nonexistent");
  // The command line itself is well formed, so this is exit code 1 and not 2. The message must
  // name the file that was looked for, not just the folder.
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.output.find("/nonexistent/game.json"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("cannot be read"), std::string::npos) << r.output;
}

TEST(HeadlessProgram, BadCommandLineShowsTheProblemAndTheUsage) {
  const Result r = runProgram("--headless --frames ten");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.output.find("--frames"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("Usage: tilerunner"), std::string::npos) << r.output;
  // Asking for help is no mistake, so it exits with 0.
  EXPECT_EQ(runProgram("--help").exitCode, 0);
}

TEST(HeadlessProgram, ABoardAddressTheGameCannotReachIsABadCommandLine) {
  testing_support::TestFolder folder("bad-board");
  const std::string prefs = " --prefs " + (folder / "prefs.json").string();
  // Each address breaks the form in its own way: another scheme, a path after the host, no host,
  // no scheme, a port that is no number, and again another scheme.
  for (const char* address : {"https://board.example", "http://board.example/api", "http://",
                              "127.0.0.1:8081", "http://host:port", "ftp://board.example"}) {
    // The same refusal is expected with and without --headless. The explicit std::string gives
    // both entries one type, which the braced list needs.
    for (const std::string front : {"--headless --frames 5" + prefs, std::string("--frames 5")}) {
      const Result r = runProgram(front + " --board " + address);
      EXPECT_EQ(r.exitCode, 2) << address << ": " << r.output;
      EXPECT_NE(r.output.find("tilerunner: --board: the board's address must be http://HOST or "
                              "http://HOST:PORT, not \"" +
                              std::string(address) + "\""),
                std::string::npos)
          << r.output;
    }
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "board.json")) << "refused before anything";
}

TEST(HeadlessProgram, BadScriptStopsBeforeTheRun) {
  testing_support::TestFolder folder("script");
  std::ofstream(folder / "moves.txt") << "0 key D down\n3 key D sideways\n";
  const auto trace = folder / "trace.jsonl";
  const Result r = runProgram("--headless --frames 5 " + kData + " --input " +
                              (folder / "moves.txt").string() + " --trace " + trace.string());
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.output.find("moves.txt:2:"), std::string::npos) << r.output;
  // Holds whether the trace was never created or was left empty. Either way no frame was played.
  EXPECT_TRUE(readLines(trace).empty());
}

TEST(HeadlessProgram, TraceHasOneObjectPerFrameWithTheKnownKeysAndRepeatsExactly) {
  testing_support::TestFolder folder("trace");
  std::ofstream(folder / "moves.txt") << "0 key D down\n2 key D up\n";
  // Returns the trace's lines for comparison. It uses EXPECT because gtest's ASSERT macros work
  // only in functions that return nothing.
  auto run = [&](const std::string& name) {
    const auto trace = folder / name;
    const Result r = runProgram("--headless --frames 12 --seed 3 " + kData + " --input " +
                                (folder / "moves.txt").string() + " --trace " + trace.string());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    return readLines(trace);
  };
  const auto first = run("a.jsonl");
  ASSERT_EQ(first.size(), 12u);
  // The full set of keys. A key added to the trace or dropped from it fails the test until this
  // list is changed too.
  const std::vector<std::string> keys = {"frame", "t",    "screen",       "runner",
                                         "lane",  "anim", "speed",        "distance",
                                         "coin",  "life", "revivalCount", "events"};
  for (size_t i = 0; i < first.size(); ++i) {
    const auto frame = nlohmann::json::parse(first[i]);
    std::vector<std::string> seen;
    for (auto it = frame.begin(); it != frame.end(); ++it)
      seen.push_back(it.key());
    // Both lists are sorted, so the order in which keys are written does not matter.
    std::sort(seen.begin(), seen.end());
    auto sortedKeys = keys;
    std::sort(sortedKeys.begin(), sortedKeys.end());
    EXPECT_EQ(seen, sortedKeys) << first[i];
    // Frames count from 0, so the last of the 12 lines is frame 11.
    EXPECT_EQ(frame["frame"], static_cast<int>(i));
    EXPECT_TRUE(frame["events"].is_array());
  }
  // The second run differs only in the name of its trace file, so with the same seed and inputs
  // each line must match as text, down to the last digit.
  EXPECT_EQ(run("b.jsonl"), first);
}

// Read in binary so that contents compare byte for byte. A missing file gives an empty string.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A copy of the shipped data that a failing test may overwrite.
std::filesystem::path copyOfTheData(const testing_support::TestFolder& folder) {
  const auto data = folder / "data";
  // The copy lies inside the test's folder, so the returned path is of use only while `folder`
  // lives.
  std::filesystem::copy(std::string(TR_SOURCE_DIR) + "/data", data,
                        std::filesystem::copy_options::recursive);
  return data;
}

TEST(HeadlessProgram, OutputsOverWhatTheSessionReadsAreRefusedBeforeAnythingIsWritten) {
  testing_support::TestFolder folder("outputs");
  const auto data = copyOfTheData(folder);
  const std::string progress = "{\n  \"Coin\": 5000,\n  \"Player_1\": \"True\"\n}\n";
  std::ofstream(folder / "prefs.json") << progress;
  std::ofstream(folder / "moves.txt") << "0 key D down\n";
  // Taken before the first run, as the state that the copied data must still have after each case.
  const std::string gameJson = readFile(data / "game.json");
  const std::string common = "--headless --frames 5 --data " + data.string() + " --prefs " +
                             (folder / "prefs.json").string() + " --input " +
                             (folder / "moves.txt").string();
  // Each case aims one output at a file the same command reads: the preferences, by both flags,
  // then the input script, then a file in the data folder.
  for (const std::string& output :
       {"--trace " + (folder / "prefs.json").string(),
        "--record " + (folder / "prefs.json").string(),
        "--trace " + (folder / "moves.txt").string(), "--trace " + (data / "game.json").string()}) {
    const Result r = runProgram(common + " " + output);
    EXPECT_EQ(r.exitCode, 2) << output << ": " << r.output;
    EXPECT_NE(r.output.find("choose another file"), std::string::npos) << r.output;
    // The exit code alone would not prove this. A program that opened its output before checking
    // would already have emptied the file.
    EXPECT_EQ(readFile(folder / "prefs.json"), progress) << output;
    EXPECT_EQ(readFile(folder / "moves.txt"), "0 key D down\n") << output;
    EXPECT_EQ(readFile(data / "game.json"), gameJson) << output;
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json.prefs")) << output;
  }
}

TEST(HeadlessProgram, AnOutputThatCannotBeWrittenWholeExitsNonZero) {
  testing_support::TestFolder folder("full-disk");
  // On Linux /dev/full can be opened, but writing to it fails as on a full disk. The error
  // therefore appears only when data is written out, after the open has succeeded.
  std::filesystem::create_symlink("/dev/full", folder / "full");
  for (const std::string flag : {"--trace", "--record"}) {
    const Result r = runProgram("--headless --frames 30 " + kData + " " + flag + " " +
                                (folder / "full").string());
    EXPECT_EQ(r.exitCode, 1) << flag << ": " << r.output;
    // The message must give the flag and the path as it was passed, which is the link and not the
    // device behind it.
    EXPECT_NE(r.output.find(flag + " " + (folder / "full").string() + ": cannot write"),
              std::string::npos)
        << r.output;
  }
}

TEST(HeadlessProgram, PipesAndDevicesAreRefusedAsInputsWithoutWaiting) {
  testing_support::TestFolder folder("not-regular");
  // Opening a pipe for reading normally waits until somebody opens it for writing, and here nobody
  // does.
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
  const auto data = copyOfTheData(folder);
  std::filesystem::remove(data / "game.json");
  // Reading /dev/zero never reaches an end. Behind a link named game.json it also tests that the
  // check looks at the link's target.
  std::filesystem::create_symlink("/dev/zero", data / "game.json");
  // Each pair holds the arguments and the path that the message must name. The first two go in
  // through --input, the third through the data folder.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {kData + " --input " + (folder / "pipe").string(), (folder / "pipe").string()},
      {kData + " --input /dev/zero", "/dev/zero"},
      {"--data " + data.string(), (data / "game.json").string()},
  };
  for (const auto& [arguments, named] : cases) {
    // `timeout` turns a wait for ever into a failure.
    const Result r = runProgram("--headless --frames 5 " + arguments, "timeout 20 ");
    // When its time runs out, `timeout` exits with 124, so a program that hung cannot be mistaken
    // for one that refused.
    EXPECT_EQ(r.exitCode, 1) << arguments << ": " << r.output;
    EXPECT_NE(r.output.find(named), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("not a regular file"), std::string::npos) << r.output;
  }
}

}  // namespace
