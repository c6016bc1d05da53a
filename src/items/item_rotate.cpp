/*
 * Looks up the clip player on the item's own object at each call, so both methods do nothing when
 * there is none.
 */
#include "items/item_rotate.h"

#include "platform/animation/animation.h"
#include "platform/core/object.h"

namespace tr {

void ItemRotate::PlayCoin() {
  if (plat::Animation* clips = object().getComponent<plat::Animation>()) clips->play(kClip);
}

void ItemRotate::Reset() {
  if (plat::Animation* clips = object().getComponent<plat::Animation>()) clips->stop();
}

}  // namespace tr
