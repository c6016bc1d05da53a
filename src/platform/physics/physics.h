#pragma once
// The physics world: the colliders that take part (enabled, on active objects), the trigger
// entries found once per frame, and the queries the character-motion body moves with.
//
// Colliders are filed by depth (DepthGrid); one whose object moved or whose shape changed is
// filed anew before the next query, so a query sees every collider where it is now.

#include <cstdint>
#include <vector>

#include "platform/physics/bounds.h"
#include "platform/physics/depth_grid.h"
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

  // Collider use: its bounds changed; it became or stopped being a trigger, or a listener to
  // trigger contacts joined its object.
  void moved(Collider& collider);
  void kindChanged(Collider& collider);

  // Fills `out` with the world bounds of every solid (non-trigger) collider that overlaps
  // `region`, leaving out those on `mover` and its descendants; in the order in which they joined.
  void findSolids(const Bounds& region, const Object& mover, std::vector<Bounds>& out);

  // Calls "another collider entered my trigger" for every new overlap since the last check.
  void detectTriggers();

 private:
  // Files anew the colliders that moved since the last query.
  void fileMoved();

  std::vector<Collider*> colliders_;
  // The trigger volumes among them on objects with a component that may listen to contacts (the
  // runner's few, never the items'), in the same order.
  std::vector<Collider*> listenable_;
  std::vector<Collider*> moved_;
  std::vector<Collider*> near_;  // what a query gathered
  uint64_t lastRegistration_ = 0;
  DepthGrid grid_;
  TriggerContacts contacts_;
};

}  // namespace plat
