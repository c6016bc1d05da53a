#pragma once
// A run's counts (coins, distance) are floats; what is shown, banked and scored are whole numbers:
// truncated toward zero and held within the 32-bit range, so that no count, however large the
// coins' values make it, wraps around or overflows on the way.

namespace tr {

// trunc(value), held within the 32-bit range; not a number counts as 0.
int WholeCount(double value);
// trunc(distance) + 10 x trunc(coin), held within the 32-bit range.
int RunScore(double distance, double coin);

}  // namespace tr
