#pragma once
// What the board tests share: a run a person could have played on the shipped road (the privacy
// notice accepted and Play pressed a while after they show, then keys held for a few ticks each,
// never the same few throughout), the game's own score for it from the headless program, and the
// built-in player's recorded session.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "platform/test_folder.h"
#include "scenario/scenario_support.h"

namespace board_tests {

inline constexpr int64_t kHumanTicks = 1500;
inline constexpr uint64_t kHumanSeed = 7;

inline const char* kHumanScript =
    "200 click PrivacyContinueButton\n"
    "230 click PlayButton\n"
    "300 key D down\n304 key D up\n"
    "380 key A down\n385 key A up\n"
    "440 key W down\n443 key W up\n"
    "520 key A down\n526 key A up\n"
    "600 key S down\n604 key S up\n"
    "680 key D down\n683 key D up\n"
    "760 key W down\n765 key W up\n"
    "840 key D down\n842 key D up\n"
    "920 key A down\n927 key A up\n"
    "1000 key W down\n1004 key W up\n"
    "1080 key S down\n1083 key S up\n";

// The score in the summary line of the headless program's output.
inline long long summaryScore(const std::string& output) {
  std::smatch match;
  if (!std::regex_search(output, match, std::regex("score (\\d+)"))) return -1;
  return std::stoll(match[1]);
}

// The score the headless program gives for `script` on the shipped data with fresh preferences.
inline long long programScore(const std::string& script, uint64_t seed, int64_t ticks) {
  testing_support::TestFolder folder("board-score");
  std::ofstream(folder / "script.txt") << script;
  const scenario::Result r =
      scenario::runProgram("--headless --frames " + std::to_string(ticks) + " --seed " +
                           std::to_string(seed) + " --input " + (folder / "script.txt").string());
  return r.exitCode == 0 ? summaryScore(r.output) : -1;
}

// The script the built-in player's headless session records.
inline std::string botRecording(uint64_t seed, int64_t ticks) {
  testing_support::TestFolder folder("board-bot");
  const scenario::Result r =
      scenario::runProgram("--headless --bot --frames " + std::to_string(ticks) + " --seed " +
                           std::to_string(seed) + " --record " + (folder / "bot.txt").string());
  return r.exitCode == 0 ? scenario::readFile(folder / "bot.txt") : "";
}

}  // namespace board_tests
