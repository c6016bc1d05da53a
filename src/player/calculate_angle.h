#pragma once
// Angles of swipes: the slope of the line between two screen points, in degrees.

#include "platform/core/math.h"

namespace tr {

class CalculateAngle {
 public:
  CalculateAngle() = delete;

  static constexpr float kPi = 3.1415927f;

  // atan(dy / dx) in degrees, from -90 to 90 (x and y of the points only). It does not tell left
  // from right: up-right and down-left give the same angle. Equal x values give +-90.
  static float GetAngle(plat::Vec3 form, plat::Vec3 to);
  static float RadToDegree(float radius);
};

}  // namespace tr
