#pragma once
// The obstacles standing on the road's tiles: plain obstacles, roll bars, moving obstacles and
// the solid bodies of parked vehicles, with the boxes they fill now.

#include <optional>
#include <vector>

#include "items/item.h"
#include "items/type_item.h"
#include "platform/core/handle.h"
#include "platform/physics/bounds.h"

namespace tr {

struct RoadObstacle {
  plat::Handle<Item> item;
  TypeItem type = TypeItem::Null;
  plat::Bounds box;
  bool solid = false;  // a vehicle's body: no jump or roll gets past it
  // Whether the item carries a solid body (its obstacle face then belongs to a parked vehicle).
  bool vehicle = false;
};

// Every obstacle box that reaches into [fromZ, toZ] along the road.
std::vector<RoadObstacle> ObstaclesBetween(float fromZ, float toZ);

// The item's obstacle box as it stands now; none once the item has left the road.
std::optional<plat::Bounds> ObstacleBox(const Item& item);

}  // namespace tr
