#include "platform/physics/collider.h"

#include <glm/mat3x3.hpp>

#include "platform/core/engine.h"
#include "platform/core/object.h"

namespace plat {

Collider::~Collider() {
  // Only the scene's own teardown destroys a collider without disabling it first.
  if (physics_) physics_->remove(*this);
}

void Collider::setCenter(Vec3 center) {
  center_ = center;
  shapeChanged();
}

void Collider::setTrigger(bool isTrigger) {
  if (isTrigger_ == isTrigger) return;
  isTrigger_ = isTrigger;
  if (physics_) physics_->kindChanged(*this);
}

void Collider::onTriggerListenerAdded() {
  if (physics_) physics_->kindChanged(*this);
}

void Collider::shapeChanged() {
  boundsStale_ = true;
  if (physics_) physics_->moved(*this);
}

void Collider::computeWorldBounds() const {
  const Object& o = object();
  const Quat rotation = o.rotation();
  const Vec3 scale = o.lossyScale();
  const Vec3 half = glm::abs(scale * localHalfExtents());
  // Each local axis, turned into the world, widens the box by its share of every world axis.
  const glm::mat3 turn = glm::mat3_cast(rotation);
  Vec3 extent(0);
  for (int axis = 0; axis < 3; ++axis)
    extent += glm::abs(turn[axis]) * half[axis];
  bounds_ = Bounds::around(o.position() + rotation * (scale * center_), extent);
  boundsStale_ = false;
}

void Collider::onEnable() {
  engine().physics().add(*this);
}

void Collider::onDisable() {
  if (physics_) physics_->remove(*this);
}

}  // namespace plat
