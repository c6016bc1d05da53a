#include "platform/physics/physics.h"

#include "platform/core/object.h"
#include "platform/physics/collider.h"

namespace plat {

void Physics::add(Collider& collider) {
  if (collider.physics_) return;
  collider.physics_ = this;
  collider.registration_ = ++lastRegistration_;
  colliders_.push_back(&collider);
}

void Physics::remove(Collider& collider) {
  if (collider.physics_ != this) return;
  std::erase(colliders_, &collider);
  collider.physics_ = nullptr;
  collider.registration_ = 0;
}

void Physics::findSolids(const Bounds& region, const Object& mover,
                         std::vector<Bounds>& out) const {
  out.clear();
  for (const Collider* c : colliders_) {
    if (c->isTrigger) continue;
    const Bounds bounds = c->worldBounds();
    if (!bounds.overlaps(region)) continue;
    const Object& o = c->object();
    if (&o != &mover && !mover.isAncestorOf(o)) out.push_back(bounds);
  }
}

}  // namespace plat
