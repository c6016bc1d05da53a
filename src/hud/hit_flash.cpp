/*
 * Restarts or runs down left_ in lateUpdate and turns it into the image's alpha.
 */
#include "hud/hit_flash.h"

#include <algorithm>

#include "meta/player_settings.h"
#include "platform/core/engine.h"

namespace tr {

void HitFlash::lateUpdate() {
  if (hits_.Hit() && !PlayerSettings::ReduceMotion())
    left_ = seconds;
  else
    left_ = std::max(0.0f, left_ - plat::engine().time().deltaTime());
  plat::Image* image = flash.get();
  if (!image) return;
  image->color = color;
  // The fade is linear: with 0.175 of 0.35 seconds left, alpha 0.45 becomes 0.225. A zero duration
  // would divide by zero.
  image->color.a = color.a * left_ / seconds;
}

}  // namespace tr
