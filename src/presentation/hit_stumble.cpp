#include "presentation/hit_stumble.h"

#include <cmath>
#include <numbers>

#include "platform/core/engine.h"

namespace tr {

plat::Vec3 HitStumble::TurnAt(float elapsed) const {
  if (elapsed < 0 || elapsed >= seconds) return plat::Vec3(0);
  const float u = elapsed / seconds;
  const float pi = std::numbers::pi_v<float>;
  // One lurch forward, and two sways to the side that die away with it.
  const float fade = 1 - u;
  return {pitch * std::sin(pi * u), 0, sway * std::sin(4 * pi * u) * fade};
}

void HitStumble::lateUpdate() {
  plat::Object* joint = body.get();
  if (!joint) return;
  if (hits_.Hit()) {
    if (elapsed_ < 0) upright_ = joint->localEulerAngles();
    elapsed_ = 0;
  }
  if (elapsed_ < 0) return;
  elapsed_ += plat::engine().time().deltaTime();
  joint->setLocalEulerAngles(upright_ + TurnAt(elapsed_));
  if (elapsed_ >= seconds) elapsed_ = -1;
}

}  // namespace tr
