#include "board/service/calendar.h"

#include <chrono>
#include <cstdio>

namespace board {

namespace {

using namespace std::chrono;

sys_days dayNumber(int64_t ms) {
  return floor<days>(sys_time<milliseconds>(milliseconds(ms)));
}

// The ISO week-numbering year and week of a day.
std::pair<int, int> isoWeek(sys_days day) {
  const weekday wd{day};
  const int fromMonday = static_cast<int>(wd.iso_encoding()) - 1;
  const sys_days thursday = day - days(fromMonday) + days(3);
  const year y = year_month_day{thursday}.year();
  const sys_days firstDay = sys_days{y / January / 1};
  return {static_cast<int>(y), static_cast<int>((thursday - firstDay).count() / 7 + 1)};
}

bool digits(std::string_view text, size_t from, size_t count) {
  for (size_t i = from; i < from + count; ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

int number(std::string_view text, size_t from, size_t count) {
  int n = 0;
  for (size_t i = from; i < from + count; ++i)
    n = n * 10 + (text[i] - '0');
  return n;
}

}  // namespace

int dayNumberOf(int64_t ms) {
  return static_cast<int>(dayNumber(ms).time_since_epoch().count());
}

std::string dayOf(int64_t ms) {
  const year_month_day d{dayNumber(ms)};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(d.year()),
                static_cast<unsigned>(d.month()), static_cast<unsigned>(d.day()));
  return text;
}

std::string weekOf(int64_t ms) {
  const auto [y, w] = isoWeek(dayNumber(ms));
  char text[16];
  std::snprintf(text, sizeof text, "%04d-W%02d", y, w);
  return text;
}

bool validDay(std::string_view day) {
  if (day.size() != 10 || day[4] != '-' || day[7] != '-' || !digits(day, 0, 4) ||
      !digits(day, 5, 2) || !digits(day, 8, 2))
    return false;
  const year_month_day d{year(number(day, 0, 4)), month(number(day, 5, 2)),
                         std::chrono::day(number(day, 8, 2))};
  return d.ok();
}

bool validWeek(std::string_view week) {
  if (week.size() != 8 || week[4] != '-' || week[5] != 'W' || !digits(week, 0, 4) ||
      !digits(week, 6, 2))
    return false;
  const int y = number(week, 0, 4), w = number(week, 6, 2);
  // A year has 53 weeks when its 28 December falls in week 53.
  const int weeks = isoWeek(sys_days{year(y) / December / 28}).second;
  return w >= 1 && w <= weeks;
}

}  // namespace board
