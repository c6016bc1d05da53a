#pragma once
// Days of the calendar as whole numbers: days since 1970-01-01 (UTC), written "YYYY-MM-DD".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tr {

// The day a "YYYY-MM-DD" text names (years 1970 to 9999), or nothing for any other text.
std::optional<int> ParseDay(std::string_view text);
std::string DayText(int day);
// Today in UTC by the system clock.
int TodayUtc();
// The seed of a day's road: a hash of its date text, the same everywhere (and on the board).
uint64_t DaySeed(int day);

}  // namespace tr
