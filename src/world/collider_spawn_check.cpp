#include "world/collider_spawn_check.h"

#include "platform/core/engine.h"

namespace tr {

void ColliderSpawnCheck::update() {
  if (!player) {
    // The frame that finds the runner does not test yet.
    player = plat::engine().scene().findWithTag("Player");
    return;
  }
  if (player->position().z >= object().position().z) isCollision = true;
}

}  // namespace tr
