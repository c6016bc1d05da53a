// The world reset: every tile is stripped at once, every item and building goes back to its pool
// and the parking place, and the road is laid out again from the start without creating anything.

#include "world/pattern_system.h"

namespace tr {

void PatternSystem::StripAtOnce(QueueFloor& floor) {
  for (size_t i = 0; i < floor.floorClass->floor_Slot_Left.size(); ++i)
    ClearBuildingSlot(floor, static_cast<int>(i));
  while (!floor.getItem.empty())
    GiveBackFirstItem(floor);
  while (!floor.getBuilding.empty())
    GiveBackFirstBuilding(floor);
  for (size_t j = 0; j < floor.floorItemSlotClass->floor_Slot_Left.size(); ++j)
    ClearItemSlot(floor, static_cast<int>(j));
}

void PatternSystem::Reseted() {
  // Until the build has made the trigger and the tiles there is nothing to lay out again; the
  // build lays the road out itself.
  if (!colSpawnCheck) return;
  nextPosFloor = 32;
  colSpawnCheck->headParent->setPosition(plat::Vec3(0, 0, 32));
  colSpawnCheck->nextPos = 32;
  // A flag raised before the reset would carry the tile at z = 32 to the front while the runner
  // still stands on it.
  colSpawnCheck->isCollision = false;
  // A dressing interrupted after it took its tile off the queue: the tile goes back, to be
  // stripped with the others, so the new layout has every tile.
  if (dressingFloor) queneFloor.push_back(std::move(dressingFloor));
  for (const auto& floor : queneFloor)
    StripAtOnce(*floor);
  posFloorLast.z = 32;
  stopAllRoutines();
  startRoutine(SetPosStarter(), "SetPosStarter");
}

}  // namespace tr
