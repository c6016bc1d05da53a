#pragma once
// What the board tests share: a run a person could have played on the shipped road (the privacy
// notice accepted and Play pressed a while after they show, then keys held for a few ticks each,
// never the same few throughout), the game's own score for it from the headless program, and the
// built-in player's recorded session.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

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

// The score the headless program gives for `script` on the shipped data with fresh preferences
// (and `options`, such as a faked today).
inline long long programScore(const std::string& script, uint64_t seed, int64_t ticks,
                              const std::string& options = "") {
  testing_support::TestFolder folder("board-score");
  std::ofstream(folder / "script.txt") << script;
  const scenario::Result r = scenario::runProgram("--headless --frames " + std::to_string(ticks) +
                                                  " --seed " + std::to_string(seed) + " --input " +
                                                  (folder / "script.txt").string() + " " + options);
  return r.exitCode == 0 ? summaryScore(r.output) : -1;
}

// The script the built-in player's headless session records (with `options`).
inline std::string botRecording(uint64_t seed, int64_t ticks, const std::string& options = "") {
  testing_support::TestFolder folder("board-bot");
  const scenario::Result r = scenario::runProgram(
      "--headless --bot --frames " + std::to_string(ticks) + " --seed " + std::to_string(seed) +
      " --record " + (folder / "bot.txt").string() + " " + options);
  return r.exitCode == 0 ? scenario::readFile(folder / "bot.txt") : "";
}

// The built-in player's recorded keys as a person would press them: each held 2, 3 or 4 ticks in
// turn (less when the next press comes sooner) instead of the one tick the bot holds them. The
// clicks stay where they were.
inline std::string heldLikeAPerson(const std::string& recording) {
  std::istringstream lines(recording);
  std::vector<std::pair<int64_t, std::string>> downs;
  std::vector<std::pair<int64_t, std::string>> out;
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    int64_t tick = 0;
    std::string verb, name, action;
    if (!(words >> tick >> verb >> name)) continue;
    if (verb == "click") out.push_back({tick, line});
    if (verb == "key" && words >> action && action == "down") downs.push_back({tick, name});
  }
  for (size_t i = 0; i < downs.size(); ++i) {
    const auto& [tick, key] = downs[i];
    const int64_t next = i + 1 < downs.size() ? downs[i + 1].first : tick + 100;
    const int64_t held = std::max<int64_t>(1, std::min<int64_t>(2 + i % 3, next - tick));
    out.push_back({tick, std::to_string(tick) + " key " + key + " down"});
    out.push_back({tick + held, std::to_string(tick + held) + " key " + key + " up"});
  }
  // In a tick, a key goes up before the next press goes down.
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
    const bool aUp = a.second.ends_with(" up"), bUp = b.second.ends_with(" up");
    return a.first != b.first ? a.first < b.first : aUp && !bUp;
  });
  std::string script;
  for (const auto& [tick, text] : out)
    script += text + "\n";
  return script;
}

}  // namespace board_tests
