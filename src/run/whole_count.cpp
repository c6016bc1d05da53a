/*
 * Clamps as double before casting, because converting an out-of-range double to int is undefined.
 */
#include "run/whole_count.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tr {

namespace {

int HeldInRange(double value) {
  // Clamping would let NaN through to the cast.
  if (std::isnan(value)) return 0;
  return static_cast<int>(
      std::clamp(value, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
}

}  // namespace

int WholeCount(double value) {
  return HeldInRange(std::trunc(value));
}

int RunScore(double distance, double coin) {
  // Distance 12.9 and coin 3.7 give 12 + 10 * 3 = 42.
  return HeldInRange(static_cast<double>(WholeCount(distance)) + 10.0 * WholeCount(coin));
}

}  // namespace tr
