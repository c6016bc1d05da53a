#pragma once
// Trigonometry of the simulation, written here from exact operations only (+, -, *, /, sqrt,
// floor), so that the same arguments give the same bits natively and in WebAssembly: the C
// libraries' sin, cos, atan2 ... may differ in the last bit, and a re-played run must end on the
// score it ended on where it was played. For the angles a game meets (below 10^5 radians) the
// results lie within a few units of the last place of a double of the true value; NaN, zeros and
// infinities behave as with the standard functions. Presentation (drawing, sound) may go on using
// the library's.

namespace plat {

double portableSin(double radians);
double portableCos(double radians);
double portableAtan(double x);
// The angle of the point (x, y), in (-pi, pi], as std::atan2.
double portableAtan2(double y, double x);
double portableAsin(double x);

inline float portableSin(float radians) {
  return static_cast<float>(portableSin(static_cast<double>(radians)));
}
inline float portableCos(float radians) {
  return static_cast<float>(portableCos(static_cast<double>(radians)));
}
inline float portableAtan(float x) {
  return static_cast<float>(portableAtan(static_cast<double>(x)));
}
inline float portableAtan2(float y, float x) {
  return static_cast<float>(portableAtan2(static_cast<double>(y), static_cast<double>(x)));
}
inline float portableAsin(float x) {
  return static_cast<float>(portableAsin(static_cast<double>(x)));
}

}  // namespace plat
