/*
 * Registers colliders and answers region queries over them through the depth grid. Joining gives a
 * collider a rising registration number, which sets the order of the lists. A change of bounds is
 * merely queued in moved_; findSolids and detectTriggers both run fileMoved before they look at
 * the grid, so several moves between two queries cost one filing.
 */
#include "platform/physics/physics.h"

#include <algorithm>

#include "platform/core/component_type.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"

namespace plat {

namespace {

bool joinedBefore(const Collider* a, const Collider* b) {
  return a->registration() < b->registration();
}

bool mayBeHeard(const Collider& c) {
  return c.isTrigger() && (c.object().componentHooks() & kHookTrigger) != 0;
}

}  // namespace

void Physics::add(Collider& collider) {
  if (collider.physics_) return;
  collider.physics_ = this;
  // Numbers start at 1 and are not reused: a collider that leaves drops to 0 and returns with a
  // higher one, so push_back keeps the lists sorted.
  collider.registration_ = ++lastRegistration_;
  colliders_.push_back(&collider);
  if (mayBeHeard(collider)) listenable_.push_back(&collider);
  // Room for every collider to move in one frame (when the world moves back) or to meet one
  // query, made as their number grows rather than during play.
  contacts_.makeRoom(colliders_.size());
  if (moved_.capacity() < colliders_.size()) {
    moved_.reserve(2 * colliders_.size());
    near_.reserve(2 * colliders_.size());
  }
  moved(collider);
}

void Physics::remove(Collider& collider) {
  if (collider.physics_ != this) return;
  std::erase(colliders_, &collider);
  std::erase(listenable_, &collider);
  // A pointer left in moved_ would be handed to the grid by the next fileMoved, after the collider
  // has left.
  if (collider.awaitingFiling_) std::erase(moved_, &collider);
  collider.awaitingFiling_ = false;
  grid_.remove(collider);
  collider.physics_ = nullptr;
  collider.registration_ = 0;
}

void Physics::moved(Collider& collider) {
  if (collider.awaitingFiling_) return;
  collider.awaitingFiling_ = true;
  moved_.push_back(&collider);
}

void Physics::kindChanged(Collider& collider) {
  // Needs listenable_ sorted by registration; inserting at the position found keeps it so.
  const auto at = std::lower_bound(listenable_.begin(), listenable_.end(), &collider, joinedBefore);
  const bool listed = at != listenable_.end() && *at == &collider;
  if (mayBeHeard(collider) && !listed)
    listenable_.insert(at, &collider);
  else if (!mayBeHeard(collider) && listed)
    listenable_.erase(at);
}

void Physics::fileMoved() {
  if (moved_.empty()) return;
  grid_.file(moved_);
  for (Collider* c : moved_)
    c->awaitingFiling_ = false;
  moved_.clear();
}

void Physics::findSolids(const Bounds& region, const Object& mover, std::vector<Bounds>& out) {
  fileMoved();
  grid_.gather(region, near_);
  out.clear();
  for (const Collider* c : near_) {
    if (c->isTrigger()) continue;
    const Object& o = c->object();
    // Colliders on the mover's ancestors still count as solid.
    if (&o != &mover && !mover.isAncestorOf(o)) out.push_back(c->worldBounds());
  }
}

void Physics::detectTriggers() {
  fileMoved();
  contacts_.detect(listenable_, grid_);
}

}  // namespace plat
