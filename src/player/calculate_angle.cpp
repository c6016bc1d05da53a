/*
 * Gives the angle of the line between two points: dy 3 over dx 3 is 45 degrees.
 */
#include "player/calculate_angle.h"

#include "platform/core/portable_math.h"

namespace tr {

float CalculateAngle::GetAngle(plat::Vec3 form, plat::Vec3 to) {
  return RadToDegree(plat::portableAtan((to.y - form.y) / (to.x - form.x)));
}

float CalculateAngle::RadToDegree(float radius) {
  return radius * 180 / kPi;
}

}  // namespace tr
