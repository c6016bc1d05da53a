/*
 * Converts between day numbers and date text through std::chrono's calendar types, so leap years
 * and month lengths need no code here. DaySeed goes through DayText, so a change to that format
 * would change the seed of every day.
 */
#include "meta/calendar_day.h"

#include <chrono>
#include <cstdio>

#include "run/daily_seed.h"

namespace tr {

namespace {

// Accepts digits only, so a sign or a space gives nothing. ParseDay passes two or four characters,
// too few to overflow an int.
std::optional<int> digits(std::string_view text) {
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::optional<int> ParseDay(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto y = digits(text.substr(0, 4)), m = digits(text.substr(5, 2)),
             d = digits(text.substr(8, 2));
  if (!y || !m || !d || *y < 1970) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(*y),
                                         std::chrono::month(static_cast<unsigned>(*m)),
                                         std::chrono::day(static_cast<unsigned>(*d))};
  // Turns away dates that fit the pattern but not the calendar, such as 2023-02-29.
  if (!date.ok()) return std::nullopt;
  return std::chrono::sys_days(date).time_since_epoch().count();
}

std::string DayText(int day) {
  const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(day))};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

int TodayUtc() {
  const auto now = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
  return static_cast<int>(now.time_since_epoch().count());
}

uint64_t DaySeed(int day) {
  return DailySeed(DayText(day));
}

}  // namespace tr
