// The runner's side bounce: running into something solid beside it on the way to another lane
// knocks it back towards the lane it came from, shakes the camera and locks input for a moment.
// It judges the contacts the body reported for the previous frame's move.

#include "platform/core/engine.h"
#include "player/controller.h"
#include "presentation/camera_follow.h"

namespace tr {

namespace {

// An outer lane counts as reached a little before its centre (1.8), the middle lane within 0.05.
constexpr float kOuterReached = 1.75f;
constexpr float kMiddleReached = 0.05f;
constexpr float kLockout = 1;

}  // namespace

bool Controller::IsSideContact(plat::CollisionFlags flags) {
  return flags == plat::kCollidedSides || flags == (plat::kCollidedSides | plat::kCollidedBelow);
}

void Controller::CheckSideCollision() {
  const bool side = body() && IsSideContact(body()->collisionFlags());
  const float x = object().position().x;
  if (positionStand == Position::Right && side && x < kOuterReached && !checkSideCollision)
    KnockBack(Position::Middle);
  else if (positionStand == Position::Left && side && x > -kOuterReached && !checkSideCollision)
    KnockBack(Position::Middle);
  if (positionStand == Position::Middle && side) {
    if (x < -kMiddleReached && !checkSideCollision)
      KnockBack(Position::Left);
    else if (x > kMiddleReached && !checkSideCollision)
      KnockBack(Position::Right);
  }
  if (checkSideCollision) {
    countDeleyInput += plat::engine().time().deltaTime();
    if (countDeleyInput >= kLockout) {
      checkSideCollision = false;
      countDeleyInput = 0;
    }
  }
}

void Controller::KnockBack(Position lane) {
  plat::engine().log().info("Hit");
  if (CameraFollow* camera = CameraFollow::instace.get()) camera->ActiveShake();
  positionStand = lane;
  checkSideCollision = true;
}

}  // namespace tr
