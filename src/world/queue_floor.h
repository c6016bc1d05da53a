#pragma once
// One tile as the queue of tiles holds it: its occupancy records, its scene object, and the
// buildings and items standing on it, in placing order.

#include <memory>
#include <vector>

#include "items/item.h"
#include "platform/core/handle.h"
#include "platform/core/object.h"
#include "world/building.h"
#include "world/floor.h"
#include "world/floor_item_slot.h"

namespace tr {

struct QueueFloor {
  std::shared_ptr<Floor> floorClass;
  std::shared_ptr<FloorItemSlot> floorItemSlotClass;
  plat::Handle<plat::Object> floorObj;
  std::vector<plat::Handle<Building>> getBuilding;
  std::vector<plat::Handle<Item>> getItem;
  // The district of the building pattern it was dressed with last.
  int district = 0;
};

}  // namespace tr
