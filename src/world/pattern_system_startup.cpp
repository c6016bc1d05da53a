// The start-up build: pool sizing, copy creation and the first layout of the road, spread over
// frames so that loadingPercent climbs step by step.

#include <algorithm>
#include <string>

#include "platform/core/engine.h"
#include "world/item_line.h"
#include "world/pattern_system.h"

namespace tr {

namespace {

// The two overloads let addKindCounts serve both entry types: a plain int names a kind by its
// number, while a Vec2 is left to namesKind.
bool isKind(int entry, int kind) {
  return entry == kind;
}
bool isKind(plat::Vec2 entry, int kind) {
  return namesKind(entry, kind);
}

// Adds the entries of `line` to counts[k - 1] for each kind k they name.
template <class Entry>
void addKindCounts(const std::vector<Entry>& line, std::vector<int>& counts) {
  // Kinds count from 1 and the counters from 0. The int entries {2, 0, 2} with three kinds add {0,
  // 2, 0}: a 0, or a number beyond the last kind, is counted nowhere.
  for (const Entry& e : line)
    for (int k = 1; k <= static_cast<int>(counts.size()); ++k)
      if (isKind(e, k)) ++counts[k - 1];
}

// Per kind: the largest count over all patterns.
SetFloatItemType largestCounts(const std::vector<SetFloatItemType>& perPattern, size_t kinds) {
  // Starting at zero gives a kind that no pattern names a count of 0. The patterns {2, 0} and {1,
  // 3} yield {2, 3}.
  SetFloatItemType largest{std::vector<int>(kinds, 0)};
  for (const auto& counts : perPattern)
    for (size_t k = 0; k < kinds; ++k)
      largest.item[k] = std::max(largest.item[k], counts.item[k]);
  return largest;
}

// Enough copies of every kind for every tile dressed with the most demanding pattern, plus one.
std::vector<int> poolSizes(const SetFloatItemType& largest, int floors) {
  std::vector<int> sizes;
  // With a most of 2 and 5 tiles the pool holds 11 copies; a kind that is never named still gets
  // one.
  for (int most : largest.item)
    sizes.push_back(most * floors + 1);
  return sizes;
}

std::string copyName(const char* what, int kind, int n) {
  return std::string(what) + "[" + std::to_string(kind) + "][" + std::to_string(n) + "]";
}

}  // namespace

// The records are appended and then addressed by pattern index, so _itemType must be empty
// beforehand for the two lists to run in step.
void PatternSystem::ConvertPatternToItemTpyeSet() {
  for (size_t p = 0; p < patternItem.size(); ++p)
    _itemType.push_back(SetFloatItemType{std::vector<int>(item_Pref.size(), 0)});
  for (size_t p = 0; p < patternItem.size(); ++p)
    for (const ItemLine& line : kLaneLines)
      addKindCounts(patternItem[p].*line.pattern, _itemType[p].item);
}

void PatternSystem::ConvertPatternToBuildingTpyeSet() {
  for (size_t p = 0; p < patternBuilding.size(); ++p)
    _buildingType.push_back(SetFloatItemType{std::vector<int>(building_Pref.size(), 0)});
  for (size_t p = 0; p < patternBuilding.size(); ++p) {
    addKindCounts(patternBuilding[p].stateBuilding_Left, _buildingType[p].item);
    addKindCounts(patternBuilding[p].stateBuilding_Right, _buildingType[p].item);
  }
}

// The build is a chain in which a routine starts its successor as its last act. The pool sizes are
// therefore final before InitBuilding creates copies from them.
plat::Routine PatternSystem::CalAmountItem() {
  ConvertPatternToItemTpyeSet();
  loadingPercent = 1;
  itemTypeMax = largestCounts(_itemType, item_Pref.size());
  loadingPercent = 3;
  amountItemSpawn = poolSizes(itemTypeMax, amountFloorSpawn);
  co_await plat::nextFrame();
  loadingPercent = 5;
  startRoutine(CalAmountBuilding(), "CalAmountBuilding");
}

plat::Routine PatternSystem::CalAmountBuilding() {
  ConvertPatternToBuildingTpyeSet();
  loadingPercent = 7;
  buildTypeMax = largestCounts(_buildingType, building_Pref.size());
  loadingPercent = 9;
  amountBuildingSpawn = poolSizes(buildTypeMax, amountFloorSpawn);
  co_await plat::nextFrame();
  loadingPercent = 10;
  startRoutine(InitBuilding(), "InitBuilding");
}

// Here kind is the index into building_Pref, counted from 0, and buildIndex keeps it that way,
// unlike itemID on the items.
void PatternSystem::CreateBuildingCopies(int kind) {
  for (int n = 0; n < amountBuildingSpawn[kind]; ++n) {
    plat::Object& copy =
        plat::engine().scene().instantiate(*building_Pref[kind], posStart, plat::Vec3(0));
    copy.setName(copyName("Building", kind, n));
    building_Obj.emplace_back(&copy);
    Building* building = copy.getComponent<Building>();
    building->buildIndex = kind;
    building_Script.emplace_back(building);
  }
}

// The pool and the line counters are appended, not addressed by kind. Calls must therefore run
// through the kinds in ascending order, once each, for entry n to belong to kind n.
void PatternSystem::CreateItemCopies(int kind) {
  Item_Type& pool = item_Type_Script.emplace_back();
  pool.itemList.reserve(amountItemSpawn[kind]);
  for (const ItemLine& line : kItemLines)
    (this->*line.counter).push_back(0);
  for (int n = 0; n < amountItemSpawn[kind]; ++n) {
    plat::Object& copy =
        plat::engine().scene().instantiate(*item_Pref[kind], posStart, plat::Vec3(0));
    copy.setName(copyName("Item", kind, n));
    item_Obj.emplace_back(&copy);
    Item* item = copy.getComponent<Item>();
    pool.itemList.emplace_back(item);
    // Item pattern entries count kinds from 1, so the template at index 0 has itemID 1.
    item->itemID = kind + 1;
  }
}

void PatternSystem::CreateTile(int t) {
  plat::Object& copy = plat::engine().scene().instantiate(*floor_Pref, posStart, plat::Vec3(0));
  copy.setName("Floor[" + std::to_string(t) + "]");
  floor_Obj.emplace_back(&copy);
  plat::engine().origin().follow(copy);
  // The occupancy records are shared: floor_Slot and the queued tile point at the same Floor, so a
  // slot cleared through the queue is clear in both. The item slots below work alike.
  auto& slots = floor_Slot.emplace_back(std::make_shared<Floor>());
  slots->floor_Slot_Left.assign(defaultPosBuilding_Left.size(), false);
  slots->floor_Slot_Right.assign(defaultPosBuilding_Right.size(), false);
  auto& itemSlots = floor_item_Slot.emplace_back(std::make_shared<FloorItemSlot>());
  for (const ItemLine& line : kItemLines)
    ((*itemSlots).*line.occupancy).assign((this->*line.slots).size(), false);
  auto& tile = queneFloor.emplace_back(std::make_shared<QueueFloor>());
  tile->floorObj = &copy;
  tile->floorClass = slots;
  tile->floorItemSlotClass = itemSlots;
  // A tile never holds more than every copy, nor more than it has slots.
  tile->getBuilding.reserve(std::min(building_Script.size(), 2 * defaultPosBuilding_Left.size()));
  tile->getItem.reserve(std::min(item_Obj.size(), kItemLines.size() * defaultPosItem_Left.size()));
}

void PatternSystem::CreateSpawnTrigger() {
  plat::Object& copy = plat::engine().scene().instantiate(*spawnObj_Pref, posStart, plat::Vec3(0));
  spawnObj_Obj = &copy;
  colSpawnCheck = copy.getComponentInChildren<ColliderSpawnCheck>(true);
  // Recycling and reset move the trigger through headParent, which has to be the root so that the
  // whole copy moves, even if the component sits on a child.
  colSpawnCheck->headParent = &copy;
  plat::WorldOrigin& origin = plat::engine().origin();
  origin.follow(copy);
  // nextPos is a stored z and not an object's position, so a shift of the world has to be added to
  // it by hand to keep it in step with the trigger.
  origin.follow(*colSpawnCheck,
                [check = colSpawnCheck.get()](plat::Vec3 by) { check->nextPos += by.z; });
}

plat::Routine PatternSystem::InitBuilding() {
  for (int i = 0; i < static_cast<int>(building_Pref.size()); ++i) {
    CreateBuildingCopies(i);
    co_await plat::nextFrame();
  }
  loadingPercent = 30;
  for (int i = 0; i < static_cast<int>(item_Pref.size()); ++i) {
    CreateItemCopies(i);
    co_await plat::nextFrame();
  }
  loadingPercent = 70;
  queneFloor.reserve(amountFloorSpawn);
  for (int t = 0; t < amountFloorSpawn; ++t) {
    CreateTile(t);
    co_await plat::nextFrame();
  }
  loadingPercent = 100;
  // The trigger comes after the tiles because Reseted takes a set colSpawnCheck as the sign that
  // there is a road to lay out again.
  CreateSpawnTrigger();
  startRoutine(SetPosStarter(), "SetPosStarter");
}

// Lays the tiles out in queue order, one per frame, both at the end of the build and after a
// reset. With a tile length of 32 the centres lie at 32, 64, 96 and so on, and the first tile's
// rear edge at 16.
plat::Routine PatternSystem::SetPosStarter() {
  plat::Vec3 pos(0, 0, nextPosFloor);
  for (size_t i = 0; i < queneFloor.size(); ++i) {
    // Dressed first, then moved: what stands on the tile is its child and moves with it.
    AddBuildingToFloor(*queneFloor[i], pos.z - nextPosFloor / 2);
    queneFloor[i]->floorObj->setPosition(pos);
    pos.z += nextPosFloor;
    co_await plat::nextFrame();
  }
  // After the loop pos is one tile beyond the last one laid, which is where AddBuilding puts the
  // next recycled tile: five tiles of 32 leave it at 192.
  posFloorLast = pos;
  colSpawnCheck->headParent->setPosition(plat::Vec3(0, 0, 2 * nextPosFloor));
  co_await plat::waitSeconds(1);
  // Set before WaitCheckFloor starts, so recycling does not begin until loading is reported
  // complete.
  loadingComplete = true;
  startRoutine(WaitCheckFloor(), "WaitCheckFloor");
  co_await plat::nextFrame();
}

}  // namespace tr
