#include "platform/core/math.h"

#include <cmath>

#include <glm/gtc/matrix_access.hpp>
#include <glm/mat3x3.hpp>

#include "platform/core/portable_math.h"

namespace plat {

namespace {

float wrapDegrees(float d) {
  d = std::fmod(d, 360.0f);
  if (d < 0) d += 360.0f;
  if (d >= 360.0f) d -= 360.0f;
  return d;
}

// A turn of `radians` about the unit `axis` (glm::angleAxis with the portable sine and cosine).
Quat turnAbout(float radians, Vec3 axis) {
  const float half = radians * 0.5f;
  const float s = portableSin(half);
  return Quat(portableCos(half), axis.x * s, axis.y * s, axis.z * s);
}

}  // namespace

Quat eulerToQuat(Vec3 degrees) {
  const Vec3 r = glm::radians(degrees);
  const Quat qx = turnAbout(r.x, Vec3(1, 0, 0));
  const Quat qy = turnAbout(r.y, Vec3(0, 1, 0));
  const Quat qz = turnAbout(r.z, Vec3(0, 0, 1));
  return qy * qx * qz;
}

Vec3 quatToEuler(Quat q) {
  // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  auto at = [&](int row, int col) { return m[col][row]; };
  const float sinX = std::clamp(-at(1, 2), -1.0f, 1.0f);
  float x = portableAsin(sinX), y, z;
  if (std::abs(sinX) < 0.99999f) {
    y = portableAtan2(at(0, 2), at(2, 2));
    z = portableAtan2(at(1, 0), at(1, 1));
  } else {
    y = portableAtan2(-at(2, 0), at(0, 0));
    z = 0;
  }
  return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)), wrapDegrees(glm::degrees(z))};
}

}  // namespace plat
