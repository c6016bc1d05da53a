/*
 * Detects a hit by comparing the run's life and the side-collision flag with the values kept from
 * the previous call.
 */
#include "presentation/hit_watch.h"

#include "player/controller.h"
#include "run/game_attribute.h"

namespace tr {

bool HitWatch::Hit() {
  const GameAttribute* run = GameAttribute::gameAttribute.get();
  const Controller* runner = Controller::instace.get();
  const float life = run ? run->life : 0;
  const bool knockedBack = runner && runner->checkSideCollision;
  // The first call only records values; a flag that stays set counts once.
  const bool hit = started_ && (life < life_ || (knockedBack && !knockedBack_));
  started_ = true;
  life_ = life;
  knockedBack_ = knockedBack;
  return hit;
}

}  // namespace tr
