/*
 * Checks the portable sine, cosine and arc functions against the standard library, which serves as
 * the reference. A shared list of angles feeds the broad comparisons, with tolerances of a few
 * rounding errors. Separate tests cover the float overloads and the special arguments, where the
 * sign of zero and NaN matter as well as the value. The last test compares floats exactly with
 * fixed constants, so it does not depend on the library's own rounding.
 */
#include "platform/core/portable_math.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace plat;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Arguments from every quarter turn, near the reduction's seams, tiny and large.
std::vector<double> angles() {
  // Several values straddle a multiple of a quarter of pi: 0.785398 and 0.7854 lie either side of
  // pi/4, 1.5707963 and 1.5707964 either side of pi/2.
  std::vector<double> out = {1e-300,    1e-8,      0.1,       0.5,    0.785398,  0.7854,
                             1,         1.5707963, 1.5707964, 2,      3,         3.1415926,
                             3.1415927, 4,         4.712389,  5,      6.2831853, 7,
                             10,        100,       1234.5678, 99999.5};
  // The size is taken before the loop because push_back grows the vector; testing out.size()
  // instead would never end.
  const size_t n = out.size();
  for (size_t i = 0; i < n; ++i)
    out.push_back(-out[i]);
  // Reaches 7.42 both ways, just over a full turn, and includes zero.
  for (int i = -200; i <= 200; ++i)
    out.push_back(i * 0.0371);
  return out;
}

TEST(PortableMath, SineAndCosineAgreeWithTheLibraryWithinRounding) {
  for (double a : angles()) {
    // The allowance grows with the angle: about 6e-16 at 1, but 2e-11 at 99999.5.
    EXPECT_NEAR(portableSin(a), std::sin(a), 4e-16 + 2e-16 * std::fabs(a)) << a;
    EXPECT_NEAR(portableCos(a), std::cos(a), 4e-16 + 2e-16 * std::fabs(a)) << a;
  }
}

TEST(PortableMath, ArcFunctionsAgreeWithTheLibraryWithinRounding) {
  for (double a : angles()) {
    EXPECT_NEAR(portableAtan(a), std::atan(a), 5e-16) << a;
    // A sine stays within [-1, 1], the range where arcsine is defined.
    const double s = std::sin(a);
    EXPECT_NEAR(portableAsin(s), std::asin(s), 8e-16) << s;
  }
  for (double y : {-3.0, -1.0, -1e-9, 0.25, 2.0, 1e9})
    for (double x : {-7.0, -1.0, -1e-9, 0.5, 3.0, 1e9})
      EXPECT_NEAR(portableAtan2(y, x), std::atan2(y, x), 8e-16) << y << ", " << x;
}

TEST(PortableMath, FloatVersionsRoundTheDoubleResult) {
  for (float a : {0.3f, -2.5f, 17.0f, 1e-20f}) {
    EXPECT_EQ(portableSin(a), static_cast<float>(portableSin(static_cast<double>(a))));
    EXPECT_NEAR(portableCos(a), std::cos(a), 1.2e-7f) << a;
    EXPECT_NEAR(portableAtan2(a, 0.75f), std::atan2(a, 0.75f), 2.4e-7f) << a;
  }
}

// Zeros, infinities and NaN as the standard functions give them.
TEST(PortableMath, SpecialArgumentsAsTheStandardFunctions) {
  struct Case {
    double y, x;
  };
  const std::vector<Case> cases = {{0.0, 0.0},   {-0.0, 0.0},   {0.0, -0.0},   {-0.0, -0.0},
                                   {1.0, 0.0},   {-1.0, -0.0},  {0.0, -2.0},   {-0.0, -2.0},
                                   {kInf, kInf}, {kInf, -kInf}, {-kInf, kInf}, {-kInf, 3.0},
                                   {2.0, kInf},  {2.0, -kInf},  {-2.0, -kInf}};
  for (const Case& c : cases) {
    const double got = portableAtan2(c.y, c.x), want = std::atan2(c.y, c.x);
    EXPECT_NEAR(got, want, 1e-15) << c.y << ", " << c.x;
    // EXPECT_NEAR takes 0.0 and -0.0 as equal, so the sign needs its own check.
    EXPECT_EQ(std::signbit(got), std::signbit(want)) << c.y << ", " << c.x;
  }
  EXPECT_TRUE(std::signbit(portableSin(-0.0)));
  EXPECT_TRUE(std::signbit(portableAtan(-0.0)));
  EXPECT_TRUE(std::signbit(portableAsin(-0.0)));
  EXPECT_EQ(portableCos(0.0), 1.0);
  // Doubles near pi/2 are about 2.2e-16 apart, so this tolerance accepts only the identical value.
  EXPECT_NEAR(portableAtan(kInf), std::atan(kInf), 1e-16);
  EXPECT_NEAR(portableAtan(-kInf), std::atan(-kInf), 1e-16);
  EXPECT_NEAR(portableAsin(1.0), std::asin(1.0), 1e-16);
  EXPECT_NEAR(portableAsin(-1.0), std::asin(-1.0), 1e-16);
  for (double bad : {kNaN, kInf, -kInf}) {
    EXPECT_TRUE(std::isnan(portableSin(bad))) << bad;
    EXPECT_TRUE(std::isnan(portableCos(bad))) << bad;
  }
  for (double bad : {kNaN, 1.0000001, -2.0})
    EXPECT_TRUE(std::isnan(portableAsin(bad))) << bad;
  EXPECT_TRUE(std::isnan(portableAtan(kNaN)));
  EXPECT_TRUE(std::isnan(portableAtan2(kNaN, 1.0)));
  EXPECT_TRUE(std::isnan(portableAtan2(1.0, kNaN)));
}

// The floats nearest the true values, bit for bit: what every build must give.
TEST(PortableMath, PinnedBits) {
  EXPECT_EQ(portableSin(0.5f), 0x1.eaee88p-2f);
  EXPECT_EQ(portableCos(2.0f), -0x1.aa2266p-2f);
  EXPECT_EQ(portableAtan2(-1.0f, -3.0f), -0x1.68f096p+1f);
  EXPECT_EQ(portableAsin(0.3f), 0x1.38015ap-2f);
}

}  // namespace
