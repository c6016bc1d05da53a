/*
 * Moves the object either straight through or swept against nearby solids, keeping the contact
 * flags for later queries. A sweep works on boxes shifted near zero and hands back only the offset
 * travelled.
 */
#include "platform/physics/character_body.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/physics/box_sweep.h"

namespace plat {

void CharacterBody::setRadius(float radius) {
  radius_ = radius;
  shapeChanged();
}

void CharacterBody::setHeight(float height) {
  height_ = height;
  shapeChanged();
}

Vec3 CharacterBody::localHalfExtents() const {
  // Radius 0.5 with height 0.6 gives a vertical half of 0.5, not 0.3.
  return {radius_, std::max(0.5f * height_, radius_), radius_};
}

CollisionFlags CharacterBody::move(Vec3 displacement) {
  if (collisionsEnabled_) {
    flags_ = sweep(displacement);
  } else {
    object().setPosition(object().position() + displacement);
    flags_ = kCollidedNone;
  }
  return flags_;
}

CollisionFlags CharacterBody::sweep(Vec3 displacement) {
  const Bounds start = worldBounds();
  // Encloses the start and end boxes, so obstacles anywhere along the move are found; the margin
  // also takes in faces within contact distance.
  const Bounds region = start.merged(start.translated(displacement)).expanded(2 * kContactSkin);
  engine().physics().findSolids(region, object(), obstacles_);
  // Swept about the body's own centre, where the numbers are small: far down the road the step's
  // rounding then stays that of the displacement.
  const Vec3 origin = (start.min + start.max) * 0.5f;
  for (Bounds& b : obstacles_)
    b = b.translated(-origin);
  const Vec3 halfWidth = (start.max - start.min) * 0.5f;
  // Taken from world bounds, so the object's scale counts: a half width of 0.5 gives steps of
  // 0.25.
  const float maxStep = 0.5f * std::min(halfWidth.x, halfWidth.z);
  const Bounds local = start.translated(-origin);
  const SweepResult result = sweepBox(local, displacement, maxStep, obstacles_);
  object().setPosition(object().position() + (result.box.min - local.min));
  return result.flags;
}

}  // namespace plat
