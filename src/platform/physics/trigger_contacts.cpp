#include "platform/physics/trigger_contacts.h"

#include <algorithm>
#include <limits>

#include "platform/core/component_type.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"

namespace plat {

namespace {

bool listens(const Component& c) {
  return c.isActiveAndEnabled() && (c.type().hooks & kHookTrigger) != 0;
}

bool hasListener(const Object& o) {
  if ((o.componentHooks() & kHookTrigger) == 0) return false;
  return std::any_of(o.components().begin(), o.components().end(),
                     [](const auto& c) { return listens(*c); });
}

bool sameHierarchyLine(const Object& a, const Object& b) {
  return &a == &b || a.isAncestorOf(b) || b.isAncestorOf(a);
}

bool stillRegistered(const Handle<Collider>& collider, uint64_t registration) {
  return collider && collider->registration() == registration;
}

}  // namespace

void TriggerContacts::detect(const std::vector<Collider*>& colliders) {
  takeSnapshot(colliders);
  findEntries(colliders);
  dispatch();
}

void TriggerContacts::takeSnapshot(const std::vector<Collider*>& colliders) {
  bounds_.clear();
  listening_.clear();
  // Room for twice as many contacts as there are colliders, made when the number of colliders
  // outgrows it rather than when a crowd of them first meets a trigger during play.
  if (bounds_.capacity() < colliders.size()) {
    const size_t room = 2 * colliders.size();
    bounds_.reserve(room);
    listening_.reserve(room);
    near_.reserve(room);
    for (auto* pairs : {&found_, &overlapping_})
      pairs->reserve(room);
    entries_.reserve(room);
  }
  for (size_t i = 0; i < colliders.size(); ++i) {
    const Collider& c = *colliders[i];
    bounds_.push_back(c.worldBounds());
    if (c.isTrigger && hasListener(c.object())) listening_.push_back(i);
  }
}

bool TriggerContacts::isListening(size_t index) const {
  return std::binary_search(listening_.begin(), listening_.end(), index);
}

void TriggerContacts::gatherNear() {
  near_.clear();
  if (listening_.empty()) return;
  // Along the road the listening triggers (the runner's own volumes, mostly) sit close together:
  // the depth they span together leaves out nearly every collider in one cheap test each.
  float front = std::numeric_limits<float>::infinity();
  float back = -front;
  for (const size_t t : listening_) {
    front = std::min(front, bounds_[t].min.z);
    back = std::max(back, bounds_[t].max.z);
  }
  for (size_t o = 0; o < bounds_.size(); ++o)
    if (bounds_[o].min.z < back && front < bounds_[o].max.z) near_.push_back(o);
}

void TriggerContacts::findEntries(const std::vector<Collider*>& colliders) {
  found_.clear();
  entries_.clear();
  gatherNear();
  for (const size_t t : listening_) {
    Collider* trigger = colliders[t];
    const Bounds triggerBounds = bounds_[t];
    for (const size_t o : near_) {
      if (!triggerBounds.overlaps(bounds_[o])) continue;
      Collider* other = colliders[o];
      // Two listening triggers are paired once, from the one that registered first.
      if (isListening(o) && other->registration() < trigger->registration()) continue;
      if (sameHierarchyLine(trigger->object(), other->object())) continue;
      const Pair pair = std::minmax(trigger->registration(), other->registration());
      found_.push_back(pair);
      if (!std::binary_search(overlapping_.begin(), overlapping_.end(), pair))
        entries_.push_back(
            {trigger, other, trigger->registration(), other->registration(), other->isTrigger});
    }
  }
  std::sort(found_.begin(), found_.end());
  std::swap(overlapping_, found_);
}

void TriggerContacts::dispatch() {
  for (const Entry& e : entries_) {
    if (!stillOverlapping(e)) {
      // Taken away before its turn: nobody heard of it, so coming back is an entry again.
      forget(std::minmax(e.triggerRegistration, e.otherRegistration));
      continue;
    }
    notify(e, false);
    if (e.otherIsTrigger) notify(e, true);
  }
}

bool TriggerContacts::stillOverlapping(const Entry& e) {
  return stillRegistered(e.trigger, e.triggerRegistration) &&
         stillRegistered(e.other, e.otherRegistration) &&
         e.trigger->worldBounds().overlaps(e.other->worldBounds());
}

void TriggerContacts::notify(const Entry& e, bool otherSide) {
  const Handle<Collider>& listener = otherSide ? e.other : e.trigger;
  const Handle<Collider>& entered = otherSide ? e.trigger : e.other;
  // Indexed: a listener may add components to its object.
  for (size_t i = 0; listener && i < listener->object().components().size(); ++i) {
    Component& c = *listener->object().components()[i];
    if (!listens(c)) continue;
    if (!stillOverlapping(e)) return;
    c.onTriggerEnter(*entered);
  }
}

void TriggerContacts::forget(const Pair& pair) {
  auto it = std::lower_bound(overlapping_.begin(), overlapping_.end(), pair);
  if (it != overlapping_.end() && *it == pair) overlapping_.erase(it);
}

}  // namespace plat
