/*
 * Chooses the day whose road a run plays and settles the streak when that run ends. TakeRunDay is
 * asked at the start of a run and Finish at its end, with the day that was taken. The faked day,
 * the session's day and the pending request live in memory only, while bests and streak are in the
 * preferences.
 */
#include "meta/daily_run.h"

#include "meta/calendar_day.h"
#include "meta/mission_table.h"
#include "meta/player_record.h"
#include "meta/reward_payout.h"
#include "platform/core/engine.h"

namespace tr {

namespace {

constexpr const char* kLastDayKey = "DailyLastDay";
constexpr const char* kStreakKey = "DailyStreak";
constexpr const char* kBestDayKey = "DailyBestDay";
constexpr const char* kBestKey = "DailyBest";
constexpr int kNoDay = -1;

std::optional<int> fakedToday;
std::optional<int> sessionDay;
bool todayRequested = false;

plat::Preferences& prefs() {
  return plat::engine().prefs();
}

}  // namespace

int DailyRun::Today() {
  return fakedToday.value_or(TodayUtc());
}

void DailyRun::FakeToday(std::optional<int> day) {
  fakedToday = day;
}

void DailyRun::PlayEveryRunAs(std::optional<int> day) {
  sessionDay = day;
}

void DailyRun::RequestToday() {
  todayRequested = true;
}

std::optional<int> DailyRun::TakeRunDay() {
  // The session's day wins, and leaves a pending request standing.
  if (sessionDay) return sessionDay;
  if (!todayRequested) return std::nullopt;
  todayRequested = false;
  return Today();
}

// Only one day's best is kept, so a different day reads as 0.
int DailyRun::BestOf(int day) {
  return prefs().getInt(kBestDayKey, kNoDay) == day ? prefs().getInt(kBestKey, 0) : 0;
}

int DailyRun::Streak() {
  return prefs().getInt(kStreakKey, 0);
}

bool DailyRun::PlayedToday() {
  // With >=, a clock set back before the last paid day still reads as played.
  return prefs().getInt(kLastDayKey, kNoDay) >= Today();
}

int DailyRun::Finish(int day, int score) {
  if (score > BestOf(day)) {
    prefs().setInt(kBestDayKey, day);
    prefs().setInt(kBestKey, score);
  }
  PlayerRecord::ReportDailyScore(score);
  const int last = prefs().getInt(kLastDayKey, kNoDay);
  if (day != Today() || day <= last) return 0;
  // With day 100 paid last at streak 3, day 101 makes 4, while day 103 starts again at 1.
  const int streak = last != kNoDay && day == last + 1 ? Streak() + 1 : 1;
  prefs().setInt(kLastDayKey, day);
  prefs().setInt(kStreakKey, streak);
  PlayerRecord::ReportStreak(streak);
  const int reward = MissionTable::Current().StreakReward(streak);
  plat::engine().log().info("Daily " + DayText(day) + " streak " + std::to_string(streak) + ", +" +
                            std::to_string(reward));
  PayReward(reward);
  return reward;
}

void DailyRun::Clear() {
  for (const char* key : {kLastDayKey, kStreakKey, kBestDayKey, kBestKey})
    prefs().deleteKey(key);
}

}  // namespace tr
