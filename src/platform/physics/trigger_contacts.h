#pragma once
// Trigger entries. A trigger volume is checked while its object has a live component that listens
// to trigger contacts; every other collider that overlaps it now and did not at the previous check
// has entered it, and the listeners hear of it once per entry. When the other collider is a
// trigger too, the listeners of its own object hear of the first one as well.
//
// A collider never meets its own object, nor an object above or below it in the hierarchy (a
// runner's trigger ignores the runner's body and the zones it carries). Touching faces are no
// overlap. A check first finds every entry and then calls the listeners; a listener may move,
// deactivate or destroy colliders, and an entry whose colliders no longer overlap, or left physics,
// by the time its turn comes is not reported (a coin collected by the runner's trigger is not
// reported to the magnet's zone in the same check).
//
// Entries are reported by listening trigger, then by the other collider, both in the order in
// which the colliders joined physics.

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/handle.h"
#include "platform/physics/bounds.h"

namespace plat {

class Collider;
class DepthGrid;

class TriggerContacts {
 public:
  // One check of the registered trigger volumes that may be heard (in joining order) against the
  // colliders filed in `grid`.
  void detect(const std::vector<Collider*>& triggers, DepthGrid& grid);
  // Room for the contacts of this many colliders, made when their number outgrows it rather than
  // when a crowd of them first meets a trigger during play.
  void makeRoom(size_t colliders);

 private:
  struct Entry {
    Handle<Collider> trigger;
    Handle<Collider> other;
    uint64_t triggerRegistration;
    uint64_t otherRegistration;
    bool otherIsTrigger;
  };
  // Two registrations, the smaller first.
  using Pair = std::pair<uint64_t, uint64_t>;

  void findListening(const std::vector<Collider*>& triggers);
  void findEntries(DepthGrid& grid);
  bool isListening(const Collider* collider) const;
  void dispatch();
  // Whether both colliders are still in physics and overlap: a listener may have disabled, moved
  // or destroyed either, and the next listener then hears nothing of the entry.
  static bool stillOverlapping(const Entry& e);
  // Calls the listeners on the trigger's object (or on the other's, when `otherSide`).
  static void notify(const Entry& e, bool otherSide);
  void forget(const Pair& pair);

  // Buffers kept between checks, so that a steady game allocates nothing here.
  std::vector<Collider*> listening_;  // the triggers whose objects listen, in joining order
  std::vector<Collider*> near_;       // what overlaps one of them, in joining order
  std::vector<Pair> overlapping_;     // pairs that overlapped at the last check, sorted
  std::vector<Pair> found_;
  std::vector<Entry> entries_;
};

}  // namespace plat
