// Recycling: when the runner reaches the spawn trigger, the trigger moves one tile ahead, the
// rearmost tile is stripped (one slot index, item or building per frame), dressed with freshly
// chosen patterns and put down in front of the foremost tile.
//
// The paced cycle lays about a tile per 70 frames, slower than a fast runner at a low frame rate.
// When the runner reaches the advanced trigger while the cycle is still under way (the road then
// ends a tile and a half ahead of it), the remaining steps run at once in that frame, so the tile
// is down before the next cycle starts and the road never runs out.

#include <cmath>

#include "platform/core/engine.h"
#include "world/item_line.h"
#include "world/pattern_system.h"

namespace tr {

void PatternSystem::ShiftWorldBack() {
  // Whole tiles, so that every position keeps its bits: the rearmost tile comes back to where the
  // first tile lies at the start, one tile out, and the runner stands ahead of it.
  const float rear = queneFloor.front()->floorObj->position().z;
  const float by = std::floor(rear / nextPosFloor) * nextPosFloor - nextPosFloor;
  if (by < kShiftBackFrom) return;
  plat::engine().origin().shift(plat::Vec3(0, 0, -by));
}

plat::Routine PatternSystem::WaitCheckFloor() {
  for (;;) {
    // Between two cycles no tile is being dressed, and this frame's trigger tests are over.
    ShiftWorldBack();
    if (colSpawnCheck->isCollision) {
      colSpawnCheck->isCollision = false;
      startRoutine(SetPosFloor(), "SetPosFloor");
      co_return;
    }
    co_await plat::nextFrame();
  }
}

void PatternSystem::ClearBuildingSlot(QueueFloor& floor, int i) {
  floor.floorClass->floor_Slot_Left[i] = false;
  floor.floorClass->floor_Slot_Right[i] = false;
}

void PatternSystem::ClearItemSlot(QueueFloor& floor, int j) {
  for (const ItemLine& line : kItemLines)
    ((*floor.floorItemSlotClass).*line.occupancy)[j] = false;
}

void PatternSystem::GiveBackFirstItem(QueueFloor& floor) {
  if (Item* item = floor.getItem.front().get()) {
    item->itemActive = false;
    item->object().setParent(nullptr);
    item->object().setPosition(posStart);
    ReturnItemWithType(*item);
  }
  floor.getItem.erase(floor.getItem.begin());
}

void PatternSystem::GiveBackFirstBuilding(QueueFloor& floor) {
  if (Building* building = floor.getBuilding.front().get()) {
    building->object().setParent(nullptr);
    building->object().setPosition(posStart);
    building->buildingActive = false;
  }
  floor.getBuilding.erase(floor.getBuilding.begin());
}

plat::WaitAwaiter PatternSystem::NextRecyclingStep() const {
  return plat::nextFrameUnless(colSpawnCheck->isCollision);
}

plat::Routine PatternSystem::SetPosFloor() {
  {
    plat::Object& trigger = *colSpawnCheck->headParent;
    const float z = trigger.position().z + nextPosFloor;
    trigger.setPosition(plat::Vec3(0, 0, z));
    colSpawnCheck->nextPos = z;
  }
  // The tile is read afresh after every wait.
  for (size_t i = 0; i < queneFloor[0]->floorClass->floor_Slot_Left.size(); ++i) {
    ClearBuildingSlot(*queneFloor[0], static_cast<int>(i));
    co_await NextRecyclingStep();
  }
  for (size_t j = 0; j < queneFloor[0]->floorItemSlotClass->floor_Slot_Left.size(); ++j) {
    ClearItemSlot(*queneFloor[0], static_cast<int>(j));
    co_await NextRecyclingStep();
  }
  for (size_t n = queneFloor[0]->getItem.size(); n > 0; --n) {
    GiveBackFirstItem(*queneFloor[0]);
    co_await NextRecyclingStep();
  }
  for (size_t m = queneFloor[0]->getBuilding.size(); m > 0; --m) {
    GiveBackFirstBuilding(*queneFloor[0]);
    co_await NextRecyclingStep();
  }
  startRoutine(AddBuilding(), "AddBuilding");
  co_await plat::nextFrame();
}

plat::Routine PatternSystem::AddBuilding() {
  // Off the queue while it is dressed; a reset puts it back (see Reseted).
  dressingFloor = queneFloor.front();
  queneFloor.erase(queneFloor.begin());
  const float rearZ = posFloorLast.z - nextPosFloor / 2;
  randomPattern = DrawBuildingPattern(*dressingFloor, rearZ, RunnerZ());
  randomItem = DrawItemPattern(rearZ, RunnerZ());
  PlaceBuildings(*dressingFloor);
  co_await NextRecyclingStep();
  CheckTypeItemFormAdd(*dressingFloor, 0);
  co_await NextRecyclingStep();
  dressingFloor->floorObj->setPosition(posFloorLast);
  posFloorLast.z += nextPosFloor;
  queneFloor.push_back(std::move(dressingFloor));
  startRoutine(WaitCheckFloor(), "WaitCheckFloor");
  co_await plat::nextFrame();
}

void PatternSystem::AddBuildingToFloor(QueueFloor& floor, float rearZ) {
  randomPattern = DrawBuildingPattern(floor, rearZ, 0);
  // Drawn even when the start-up tiles take the default pattern, so the sequence stays the same.
  randomItem = DrawItemPattern(rearZ, 0);
  if (!isRandomPattern) randomItem = lastItemPattern = defaulPattern;
  PlaceBuildings(floor);
  CheckTypeItemFormAdd(floor, 0);
}

}  // namespace tr
