#include "presentation/pickup_burst.h"

#include "platform/core/engine.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace tr {

float PickupBurst::ScaleAt(float elapsed) const {
  const float u = plat::clamp01(elapsed / seconds);
  if (u < popShare) return plat::lerp(startScale, 1, u / popShare);
  const float after = (u - popShare) / (1 - popShare);
  return 1 - after * after;  // slow at first, then quickly gone
}

void PickupBurst::start() {
  elapsed_ = 0;
  object().setLocalScale(plat::Vec3(ScaleAt(0)));
}

void PickupBurst::update() {
  if (elapsed_ >= seconds) return;  // shrunk away: nothing moves until the object goes
  elapsed_ += plat::engine().time().deltaTime();
  object().setLocalScale(plat::Vec3(ScaleAt(elapsed_)));
  object().setLocalEulerAngles(plat::Vec3(0, spin * elapsed_, 0));
}

}  // namespace tr
