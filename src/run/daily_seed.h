#pragma once
// The seed of a day's run: the same road for every player on that day (UTC), another the next.

#include <cstdint>
#include <string_view>

namespace tr {

// `day` as "YYYY-MM-DD"; a seed from 1 to 2^31 - 1.
uint64_t DailySeed(std::string_view day);

}  // namespace tr
