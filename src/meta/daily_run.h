#pragma once
// The daily run: one road a day, the same for every player, from a seed made of the UTC date.
// Which day it is can be faked (--today), and a session can play a given day's road (--daily).
// The preferences store keeps the day's best ("DailyBestDay", "DailyBest") and the streak of
// consecutive days played ("DailyLastDay", "DailyStreak"). A daily run finished on the day it
// belongs to, on a day after the last one paid, pays the streak's reward; the same day again, or
// a day before (a clock set back), pays nothing.

#include <optional>

namespace tr {

class DailyRun {
 public:
  DailyRun() = delete;

  // Today (UTC), or the faked day.
  static int Today();
  static void FakeToday(std::optional<int> day);
  // Every run of the session plays this day's road (none: runs are daily only when asked for).
  static void PlayEveryRunAs(std::optional<int> day);
  // The next run started plays today's road (the title's daily entry).
  static void RequestToday();
  // The day whose road the run starting now plays, if it is a daily run; takes up a request.
  static std::optional<int> TakeRunDay();

  // A daily run of `day` ended with `score`: the day's best, the record and the streak, paid
  // through the coin store. Returns the coins paid.
  static int Finish(int day, int score);

  static int BestOf(int day);
  static int Streak();
  // Whether today's daily run has already been paid.
  static bool PlayedToday();
  // Deletes the daily keys (the reset of the player's progress).
  static void Clear();
};

}  // namespace tr
