/*
 * Keeps pointers to players it does not own and passes the frame time to them in the order they
 * were added; a repeated add is ignored, so no player advances twice in a frame.
 */
#include "platform/animation/animation_system.h"

#include <algorithm>

#include "platform/animation/animation.h"

namespace plat {

void AnimationSystem::add(Animation& player) {
  if (std::find(players_.begin(), players_.end(), &player) == players_.end())
    players_.push_back(&player);
}

void AnimationSystem::remove(Animation& player) {
  std::erase(players_, &player);
}

void AnimationSystem::advance(float dt) {
  for (Animation* player : players_)
    player->advance(dt);
}

}  // namespace plat
