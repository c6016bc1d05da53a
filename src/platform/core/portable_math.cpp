#include "platform/core/portable_math.h"

#include <cmath>
#include <limits>

// Every product and sum rounded on its own (no fused multiply-add), on every compiler and target.
#if defined(__clang__)
#pragma STDC FP_CONTRACT OFF
#endif

namespace plat {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kHalfPi = 1.57079632679489661923;
constexpr double kTwoOverPi = 0.63661977236758134308;
// pi / 2 in two parts: the first has 33 significant bits, so k times it is exact for |k| < 2^20.
constexpr double kHalfPiHigh = 1.57079632673412561417e+00;
constexpr double kHalfPiLow = 6.07710050650619224932e-11;

// Taylor series on |r| <= pi / 4, nested by Horner's rule; the first term left out is below
// 1e-19. sin r = r (1 - r^2/(2*3) (1 - r^2/(4*5) (...))), cos r = 1 - r^2/(1*2) (1 - ...).
double seriesNear0(double r2, int lastPower) {
  double s = 1;
  for (int n = lastPower; n >= 2; n -= 2)
    s = 1.0 - r2 / static_cast<double>(n * (n - 1)) * s;
  return s;
}

double sinNear0(double r) {
  return r * seriesNear0(r * r, 17);
}
double cosNear0(double r) {
  return seriesNear0(r * r, 18);
}

// Angle r in [-pi/4, pi/4] and quarter turns q in 0..3 with radians = r + q * pi / 2.
struct Reduced {
  double r;
  int quarter;
};

Reduced reduce(double radians) {
  const double k = std::floor(radians * kTwoOverPi + 0.5);
  const double r = (radians - k * kHalfPiHigh) - k * kHalfPiLow;
  double q = std::fmod(k, 4.0);
  if (q < 0) q += 4.0;
  return {r, static_cast<int>(q)};
}

// atan on [0, 1]: halved twice (atan x = 2 atan(x / (1 + sqrt(1 + x^2)))) to at most tan(pi/16),
// where the series' first term left out is below 1e-19.
double atanOfUnit(double x) {
  for (int i = 0; i < 2; ++i)
    x = x / (1.0 + std::sqrt(1.0 + x * x));
  const double x2 = x * x;
  double s = 1.0 / 27.0;
  for (int n = 25; n >= 1; n -= 2)
    s = 1.0 / static_cast<double>(n) - x2 * s;
  return 4.0 * x * s;
}

}  // namespace

double portableSin(double radians) {
  if (!std::isfinite(radians)) return std::numeric_limits<double>::quiet_NaN();
  if (radians == 0) return radians;  // keeps the sign of zero
  const Reduced a = reduce(radians);
  switch (a.quarter) {
    case 0:
      return sinNear0(a.r);
    case 1:
      return cosNear0(a.r);
    case 2:
      return -sinNear0(a.r);
    default:
      return -cosNear0(a.r);
  }
}

double portableCos(double radians) {
  if (!std::isfinite(radians)) return std::numeric_limits<double>::quiet_NaN();
  const Reduced a = reduce(radians);
  switch (a.quarter) {
    case 0:
      return cosNear0(a.r);
    case 1:
      return -sinNear0(a.r);
    case 2:
      return -cosNear0(a.r);
    default:
      return sinNear0(a.r);
  }
}

double portableAtan(double x) {
  if (std::isnan(x) || x == 0) return x;
  const double size = std::fabs(x);
  const double angle = size > 1 ? kHalfPi - atanOfUnit(1.0 / size) : atanOfUnit(size);
  return std::copysign(angle, x);
}

double portableAtan2(double y, double x) {
  if (std::isnan(x) || std::isnan(y)) return std::numeric_limits<double>::quiet_NaN();
  const double ay = std::fabs(y), ax = std::fabs(x);
  double angle;  // in the first quadrant, then mirrored
  if (std::isinf(ay) && std::isinf(ax))
    angle = kPi / 4;
  else if (std::isinf(ay) || (ax == 0 && ay != 0))
    angle = kHalfPi;
  else if (ay == 0 || std::isinf(ax))
    angle = 0;
  else
    angle = portableAtan(ay / ax);
  if (std::signbit(x)) angle = kPi - angle;
  return std::copysign(angle, y);
}

double portableAsin(double x) {
  if (!(std::fabs(x) <= 1)) return std::numeric_limits<double>::quiet_NaN();
  if (x == 0) return x;
  return portableAtan2(x, std::sqrt((1.0 - x) * (1.0 + x)));
}

}  // namespace plat
