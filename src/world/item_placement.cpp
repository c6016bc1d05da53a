// Putting pooled item copies onto the five item lines of a tile, and giving them back. Pools are
// first-in, first-out: every slot that names kind k receives the first free copy of kind k, lines
// served Left, SubLeft, Middle, SubRight, Right and each from its front slot; when a pool runs dry
// the slots served last stay empty.

#include "world/item_line.h"
#include "world/pattern_system.h"

namespace tr {

void PatternSystem::CountItemsOnLine(const ItemLine& line, int firstSlot) {
  const std::vector<plat::Vec2>& entries = patternItem[randomItem].*line.pattern;
  std::vector<int>& counter = this->*line.counter;
  for (size_t s = firstSlot; s < entries.size(); ++s)
    for (int k = 1; k <= static_cast<int>(counter.size()); ++k)
      if (namesKind(entries[s], k)) ++counter[k - 1];
}

void PatternSystem::CheckTypeItemFormAdd(QueueFloor& floor, int i) {
  // Only the Left line is counted from slot i; every caller passes 0.
  for (size_t n = 0; n < kItemLines.size(); ++n)
    CountItemsOnLine(kItemLines[n], n == 0 ? i : 0);
  for (const ItemLine& line : kItemLines) {
    const int slots = static_cast<int>((patternItem[randomItem].*line.pattern).size());
    for (int s = 0; s < slots; ++s)
      for (int type = 1; type <= static_cast<int>(amountItemSpawn.size()); ++type)
        AddItemOnLine(line, floor, s, type);
  }
}

void PatternSystem::AddItemOnLine(const ItemLine& line, QueueFloor& floor, int slotIndex,
                                  int type) {
  const plat::Vec2 entry = (patternItem[randomItem].*line.pattern)[slotIndex];
  if (!namesKind(entry, type)) return;
  const std::vector<plat::Handle<Item>>& pool = item_Type_Script[type - 1].itemList;
  const std::vector<bool>& occupied = *floor.floorItemSlotClass.*line.occupancy;
  // The demand counter bounds how far into the pool the search may go.
  const int reach = (this->*line.counter)[type - 1];
  for (int idx = 0; idx < reach && idx < static_cast<int>(pool.size()); ++idx) {
    const Item* candidate = pool[idx].get();
    if (!candidate || candidate->itemActive || occupied[slotIndex]) continue;
    SetPosItemOnLine(line, slotIndex, type - 1, idx, floor, entry.y);
    return;  // the slot is taken now: nothing more can go on it
  }
}

void PatternSystem::SetPosItemOnLine(const ItemLine& line, int i, int j, int countItem,
                                     QueueFloor& floor, float height) {
  std::vector<plat::Handle<Item>>& pool = item_Type_Script[j].itemList;
  Item& item = *pool[countItem];
  item.object().setParent(floor.floorObj.get());
  const plat::Vec3 slot = (this->*line.slots)[i];
  item.object().setLocalPosition(plat::Vec3(slot.x, slot.y + height, slot.z));
  item.itemActive = true;
  (*floor.floorItemSlotClass.*line.occupancy)[i] = true;
  floor.getItem.emplace_back(&item);
  pool.erase(pool.begin() + countItem);
}

void PatternSystem::ReturnItemWithType(Item& _item) {
  for (int itemID = 1; itemID <= static_cast<int>(amountItemSpawn.size()); ++itemID)
    ReturnItem(_item, itemID);
  for (size_t index = 0; index < amount_Item_Pattern_Right.size(); ++index)
    for (const ItemLine& line : kItemLines)
      (this->*line.counter)[index] = 0;
}

void PatternSystem::ReturnItem(Item& _item, int itemID) {
  if (_item.itemID == itemID) item_Type_Script[itemID - 1].itemList.emplace_back(&_item);
}

void PatternSystem::AddItemWihtType_Left(QueueFloor& floor, int slotIndex, int type) {
  AddItemOnLine(kLeftLine, floor, slotIndex, type);
}
void PatternSystem::AddItemWihtType_SubLeft(QueueFloor& floor, int slotIndex, int type) {
  AddItemOnLine(kSubLeftLine, floor, slotIndex, type);
}
void PatternSystem::AddItemWihtType_Middle(QueueFloor& floor, int slotIndex, int type) {
  AddItemOnLine(kMiddleLine, floor, slotIndex, type);
}
void PatternSystem::AddItemWihtType_SubRight(QueueFloor& floor, int slotIndex, int type) {
  AddItemOnLine(kSubRightLine, floor, slotIndex, type);
}
void PatternSystem::AddItemWihtType_Right(QueueFloor& floor, int slotIndex, int type) {
  AddItemOnLine(kRightLine, floor, slotIndex, type);
}

void PatternSystem::SetPosItem_Left_For_Type(int i, int j, int countItem, QueueFloor& floor,
                                             float height) {
  SetPosItemOnLine(kLeftLine, i, j, countItem, floor, height);
}
void PatternSystem::SetPosItem_SubLeft_For_Type(int i, int j, int countItem, QueueFloor& floor,
                                                float height) {
  SetPosItemOnLine(kSubLeftLine, i, j, countItem, floor, height);
}
void PatternSystem::SetPosItem_Middle_For_Type(int i, int j, int countItem, QueueFloor& floor,
                                               float height) {
  SetPosItemOnLine(kMiddleLine, i, j, countItem, floor, height);
}
void PatternSystem::SetPosItem_SubRight_For_Type(int i, int j, int countItem, QueueFloor& floor,
                                                 float height) {
  SetPosItemOnLine(kSubRightLine, i, j, countItem, floor, height);
}
void PatternSystem::SetPosItem_Right_For_Type(int i, int j, int countItem, QueueFloor& floor,
                                              float height) {
  SetPosItemOnLine(kRightLine, i, j, countItem, floor, height);
}

}  // namespace tr
