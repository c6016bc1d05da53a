#pragma once
// Days and ISO weeks (UTC) of the board's daily and weekly boards.

#include <cstdint>
#include <string>
#include <string_view>

namespace board {

// "YYYY-MM-DD" of the moment `ms` after 1970-01-01 00:00 UTC.
std::string dayOf(int64_t ms);
// The days since 1970-01-01 of that moment.
int dayNumberOf(int64_t ms);
// "YYYY-Www" of the ISO week that moment falls in (weeks start on Monday; week 1 holds the
// year's first Thursday).
std::string weekOf(int64_t ms);
// Whether the text names a real day / ISO week in those forms.
bool validDay(std::string_view day);
bool validWeek(std::string_view week);

}  // namespace board
