/*
 * Keeps the player's lifetime figures in the preferences, one key each, with no copy in memory.
 * Reads go through load, running totals through add and bests through raise. BestScore is the
 * exception: it comes from GameData, and Clear does not touch it.
 */
#include "meta/player_record.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/engine.h"
#include "run/game_data.h"
#include "run/whole_count.h"

namespace tr {

namespace {

constexpr const char* kDistanceKey = "RecordDistance";
constexpr const char* kRunsKey = "RecordRuns";
constexpr const char* kCoinsEarnedKey = "RecordCoinsEarned";
constexpr const char* kBestDailyKey = "RecordBestDaily";
constexpr const char* kMissionsDoneKey = "MissionsDone";
constexpr const char* kLongestStreakKey = "RecordLongestStreak";

int load(const char* key) {
  // A missing or negative stored value reads as 0.
  return std::max(plat::engine().prefs().getInt(key, 0), 0);
}

// Counts only grow, and stop at the largest 32-bit value instead of wrapping.
void add(const char* key, long long amount) {
  // A negative amount adds nothing. The 64-bit sum lets the cap work before narrowing: 2147483640
  // plus 100 stores 2147483647.
  const long long sum = static_cast<long long>(load(key)) + std::max(amount, 0LL);
  plat::engine().prefs().setInt(key, static_cast<int>(std::min<long long>(sum, INT32_MAX)));
}

void raise(const char* key, int value) {
  // An equal or lower value writes nothing, and neither does a negative one, as load gives at
  // least 0.
  if (value > load(key)) plat::engine().prefs().setInt(key, value);
}

}  // namespace

int PlayerRecord::TotalDistance() {
  return load(kDistanceKey);
}
int PlayerRecord::Runs() {
  return load(kRunsKey);
}
int PlayerRecord::CoinsEarned() {
  return load(kCoinsEarnedKey);
}
int PlayerRecord::BestScore() {
  return GameData::LoadScore();
}
int PlayerRecord::BestDaily() {
  return load(kBestDailyKey);
}
int PlayerRecord::MissionsDone() {
  return load(kMissionsDoneKey);
}
int PlayerRecord::LongestStreak() {
  return load(kLongestStreakKey);
}

// Call it once per run: a second call would count the run, its distance and its coins again.
void PlayerRecord::AddRun(float distance, int coins) {
  add(kRunsKey, 1);
  add(kDistanceKey, WholeCount(distance));
  add(kCoinsEarnedKey, coins);
}

// Adds to the same total as AddRun, so coins passed there must not be passed here as well.
void PlayerRecord::AddCoinsEarned(int coins) {
  add(kCoinsEarnedKey, coins);
}

void PlayerRecord::AddMissionDone() {
  add(kMissionsDoneKey, 1);
}

void PlayerRecord::ReportDailyScore(int score) {
  raise(kBestDailyKey, score);
}

void PlayerRecord::ReportStreak(int streak) {
  raise(kLongestStreakKey, streak);
}

void PlayerRecord::Clear() {
  for (const char* key : {kDistanceKey, kRunsKey, kCoinsEarnedKey, kBestDailyKey, kMissionsDoneKey,
                          kLongestStreakKey})
    plat::engine().prefs().deleteKey(key);
}

}  // namespace tr
