#pragma once
// The physics world: the colliders that take part (enabled, on active objects), the trigger
// entries found once per frame, and the queries the character-motion body moves with.

#include <cstdint>
#include <vector>

#include "platform/physics/bounds.h"
#include "platform/physics/trigger_contacts.h"

namespace plat {

class Collider;
class Object;

class Physics {
 public:
  Physics() = default;
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  // Colliders join when enabled on an active object and leave when disabled or destroyed.
  void add(Collider& collider);
  void remove(Collider& collider);
  // In the order in which they joined.
  const std::vector<Collider*>& colliders() const { return colliders_; }

  // Fills `out` with the world bounds of every solid (non-trigger) collider that overlaps
  // `region`, leaving out those on `mover` and its descendants.
  void findSolids(const Bounds& region, const Object& mover, std::vector<Bounds>& out) const;

  // Calls "another collider entered my trigger" for every new overlap since the last check.
  void detectTriggers() { triggers_.detect(colliders_); }

 private:
  std::vector<Collider*> colliders_;
  uint64_t lastRegistration_ = 0;
  TriggerContacts triggers_;
};

}  // namespace plat
