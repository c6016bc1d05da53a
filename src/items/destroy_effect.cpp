/*
 * Leaves the countdown to the scene, so the component needs no update.
 */
#include "items/destroy_effect.h"

#include "platform/core/engine.h"

namespace tr {

void DestroyEffect::start() {
  plat::engine().scene().destroyAfter(object(), time);
}

}  // namespace tr
