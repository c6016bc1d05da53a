#include "platform/physics/collider.h"

#include <glm/mat3x3.hpp>

#include "platform/core/engine.h"
#include "platform/core/object.h"

namespace plat {

Collider::~Collider() {
  // Only the scene's own teardown destroys a collider without disabling it first.
  if (physics_) physics_->remove(*this);
}

Bounds Collider::computeWorldBounds() const {
  const Object& o = object();
  const Vec3 localHalf = localHalfExtents();
  BoundsCache& cache = boundsCache_;
  const Quat rotation = o.rotation();
  const Vec3 scale = o.lossyScale();
  const Vec3 half = glm::abs(scale * localHalf);
  // Each local axis, turned into the world, widens the box by its share of every world axis.
  const glm::mat3 turn = glm::mat3_cast(rotation);
  Vec3 extent(0);
  for (int axis = 0; axis < 3; ++axis)
    extent += glm::abs(turn[axis]) * half[axis];
  cache = {o.poseSerial(), center, localHalf,
           Bounds::around(o.position() + rotation * (scale * center), extent)};
  return cache.bounds;
}

void Collider::onEnable() {
  engine().physics().add(*this);
}

void Collider::onDisable() {
  if (physics_) physics_->remove(*this);
}

}  // namespace plat
