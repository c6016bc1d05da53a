// The whole numbers a run's float counts are shown, banked and scored as: truncated toward zero
// and held within the 32-bit range, so that nothing wraps around.
#include "run/whole_count.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace {

TEST(WholeCount, TruncatesTowardZeroAndHoldsTheRange) {
  struct Case {
    double value;
    int whole;
  };
  const Case cases[] = {
      {12.9, 12},
      {-3.7, -3},
      {0.99, 0},
      {2147483647.9, INT32_MAX},
      {3e9, INT32_MAX},
      {1e30, INT32_MAX},
      {-2147483648.5, INT32_MIN},
      {-3e9, INT32_MIN},
      {NAN, 0},
      {INFINITY, INT32_MAX},
  };
  for (const Case& c : cases)
    EXPECT_EQ(tr::WholeCount(c.value), c.whole) << c.value;
}

TEST(RunScore, IsDistancePlusTenTimesTheCoinsHeldWithinTheRange) {
  struct Case {
    double distance, coin;
    int score;
  };
  const Case cases[] = {
      {345.5, 12.9, 465},
      {0, 0, 0},
      {127, 214748352, INT32_MAX},
      {128, 214748352, INT32_MAX},
      {126.9, 214748352, INT32_MAX - 1},
      {100, 3e8, INT32_MAX},
      {5e9, 0, INT32_MAX},
      {5e9, 5e9, INT32_MAX},
      {10, -3e8, INT32_MIN},
      {10, -500, -4990},
  };
  for (const Case& c : cases)
    EXPECT_EQ(tr::RunScore(c.distance, c.coin), c.score) << c.distance << " " << c.coin;
}

}  // namespace
