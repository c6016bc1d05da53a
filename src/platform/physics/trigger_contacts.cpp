/*
 * Turns overlaps into one-time entry calls by comparing the pairs found now with those of the
 * previous check. The triggers are narrowed to those with a live listener, then pairs and new
 * entries are collected, and calls go out last because listeners may change the world. Entries
 * carry registrations next to their handles, so each can be tested again before its listeners run.
 */
#include "platform/physics/trigger_contacts.h"

#include <algorithm>

#include "platform/core/component_type.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/depth_grid.h"

namespace plat {

namespace {

bool listens(const Component& c) {
  return c.isActiveAndEnabled() && (c.type().hooks & kHookTrigger) != 0;
}

bool hasListener(const Object& o) {
  // A quick first test; a set bit still needs the walk, as the listening component may be
  // disabled.
  if ((o.componentHooks() & kHookTrigger) == 0) return false;
  return std::any_of(o.components().begin(), o.components().end(),
                     [](const auto& c) { return listens(*c); });
}

bool sameHierarchyLine(const Object& a, const Object& b) {
  return &a == &b || a.isAncestorOf(b) || b.isAncestorOf(a);
}

bool stillRegistered(const Handle<Collider>& collider, uint64_t registration) {
  // The number must match too: a collider that left and rejoined is alive but has a new
  // registration.
  return collider && collider->registration() == registration;
}

}  // namespace

void TriggerContacts::detect(const std::vector<Collider*>& triggers, DepthGrid& grid) {
  findListening(triggers);
  findEntries(grid);
  dispatch();
}

void TriggerContacts::makeRoom(size_t colliders) {
  // near_ stands for all five buffers: with room for 100, the 101st collider reserves 202 in each.
  if (near_.capacity() >= colliders) return;
  const size_t room = 2 * colliders;
  for (auto* list : {&listening_, &near_})
    list->reserve(room);
  for (auto* pairs : {&found_, &overlapping_})
    pairs->reserve(room);
  entries_.reserve(room);
}

void TriggerContacts::findListening(const std::vector<Collider*>& triggers) {
  listening_.clear();
  for (Collider* t : triggers)
    if (hasListener(t->object())) listening_.push_back(t);
}

bool TriggerContacts::isListening(const Collider* collider) const {
  return std::binary_search(
      listening_.begin(), listening_.end(), collider,
      [](const Collider* a, const Collider* b) { return a->registration() < b->registration(); });
}

void TriggerContacts::findEntries(DepthGrid& grid) {
  found_.clear();
  entries_.clear();
  for (Collider* trigger : listening_) {
    grid.gather(trigger->worldBounds(), near_);
    for (Collider* other : near_) {
      // Two listening triggers are paired once, from the one that registered first.
      if (other->isTrigger() && other->registration() < trigger->registration() &&
          isListening(other))
        continue;
      if (sameHierarchyLine(trigger->object(), other->object())) continue;
      // Trigger 7 meeting collider 3 gives (3, 7). Naming the type Pair copies the numbers out of
      // the references that std::minmax returns.
      const Pair pair = std::minmax(trigger->registration(), other->registration());
      found_.push_back(pair);
      if (!std::binary_search(overlapping_.begin(), overlapping_.end(), pair))
        entries_.push_back(
            {trigger, other, trigger->registration(), other->registration(), other->isTrigger()});
    }
  }
  // Pairs arrive by trigger, so (2, 9) can precede (1, 5); the next check's binary search and
  // forget need them sorted.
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
    // From here the pair stays in overlapping_ even if a listener parts the two, so it enters
    // again only after a check that does not find it.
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
    // Repeated before each call, since the previous listener may have moved or removed either
    // collider.
    if (!stillOverlapping(e)) return;
    c.onTriggerEnter(*entered);
  }
}

void TriggerContacts::forget(const Pair& pair) {
  auto it = std::lower_bound(overlapping_.begin(), overlapping_.end(), pair);
  if (it != overlapping_.end() && *it == pair) overlapping_.erase(it);
}

}  // namespace plat
