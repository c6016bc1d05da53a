/*
 * Collects obstacle boxes by walking the items of every tile in the world's floor queue. An item
 * can yield several entries: one for each solid body under its children and one for its own
 * collider. Boxes are read anew on each call, so results describe the current frame and should not
 * be kept.
 */
#include "hints/road_obstacles.h"

#include "platform/physics/box_collider.h"
#include "world/pattern_system.h"

namespace tr {

namespace {

constexpr float kParkedBelow = -50;  // collected and idle copies wait far below the road

bool OnRoad(const Item& item) {
  return item.itemActive && item.object().position().y >= kParkedBelow;
}

bool IsObstacle(TypeItem type) {
  return type == TypeItem::Obstacle || type == TypeItem::Obstacle_Roll ||
         type == TypeItem::Moving_Obstacle;
}

bool Reaches(const plat::Bounds& box, float fromZ, float toZ) {
  // Both ends are inclusive, and partial overlap is enough: a box from 8 to 12 reaches into 10 to
  // 20.
  return box.max.z >= fromZ && box.min.z <= toZ;
}

// The solid boxes under an item's children (a parked vehicle's body).
std::vector<plat::Bounds> SolidBodies(const Item& item) {
  // Only children are searched, so the item's own collider is never taken for a body; triggers are
  // skipped because they are not solid.
  std::vector<plat::Bounds> bodies;
  for (const plat::Object* child : item.object().children())
    for (const auto* box : child->getComponentsInChildren<plat::BoxCollider>())
      if (!box->isTrigger()) bodies.push_back(box->worldBounds());
  return bodies;
}

}  // namespace

std::optional<plat::Bounds> ObstacleBox(const Item& item) {
  if (!OnRoad(item) || !IsObstacle(item.typeItem)) return {};
  const auto* collider = item.object().getComponent<plat::BoxCollider>();
  if (!collider) return {};
  return collider->worldBounds();
}

std::vector<RoadObstacle> ObstaclesBetween(float fromZ, float toZ) {
  std::vector<RoadObstacle> found;
  const PatternSystem* world = PatternSystem::Instance.get();
  if (!world) return found;
  for (const auto& tile : world->queneFloor)
    for (const plat::Handle<Item>& handle : tile->getItem) {
      const Item* item = handle.get();
      if (!item || !OnRoad(*item) || !IsObstacle(item->typeItem)) continue;
      const std::vector<plat::Bounds> bodies = SolidBodies(*item);
      // A vehicle's body reaches on along the road after its front has been passed.
      for (const plat::Bounds& body : bodies)
        if (Reaches(body, fromZ, toZ)) found.push_back({handle, item->typeItem, body, true, true});
      // Tested apart from the bodies, since either may be in range without the other. A vehicle
      // with one body in range as well gives two entries, both marked vehicle but only the body
      // marked solid.
      const auto box = ObstacleBox(*item);
      if (box && Reaches(*box, fromZ, toZ))
        found.push_back({handle, item->typeItem, *box, false, !bodies.empty()});
    }
  return found;
}

}  // namespace tr
