/*
 * Describes each item line as a row of pointers to members, so that one routine can serve any line
 * by applying the row to the SetItem, FloorItemSlot or PatternSystem at hand. Counting demand,
 * testing and marking occupancy, and positioning copies all go through the same row, so its
 * members must belong to the same line.
 */
#pragma once
// The five item lines are one family: what differs between them is the pattern line, the demand
// counter list, the occupancy array and the slot positions. Lines are served in this order.

#include <array>
#include <vector>

#include "platform/core/math.h"
#include "world/floor_item_slot.h"
#include "world/pattern_system.h"
#include "world/set_item.h"

namespace tr {

struct ItemLine {
  // One entry per slot; its y is added to the slot's height when an item is placed.
  std::vector<plat::Vec2> SetItem::*pattern;
  // Indexed by kind minus one. It limits how far AddItemOnLine searches the pool, so demand has to
  // be counted before items are placed.
  std::vector<int> PatternSystem::*counter;
  std::vector<bool> FloorItemSlot::*occupancy;
  // Positions local to the tile, indexed by the pattern's slot number, so this list must be at
  // least as long as the pattern.
  std::vector<plat::Vec3> PatternSystem::*slots;
  const char* patternName;  // as the data files name the fields
  const char* slotsName;
};

// With this row, `patternItem[randomItem].*line.pattern` is the chosen pattern's itemType_Left
// list.
inline constexpr ItemLine kLeftLine{&SetItem::itemType_Left,
                                    &PatternSystem::amount_Item_Pattern_Left,
                                    &FloorItemSlot::floor_Slot_Left,
                                    &PatternSystem::defaultPosItem_Left,
                                    "itemType_Left",
                                    "defaultPosItem_Left"};
inline constexpr ItemLine kSubLeftLine{&SetItem::itemType_SubLeft,
                                       &PatternSystem::amount_Item_Pattern_SubLeft,
                                       &FloorItemSlot::floor_Slot_SubLeft,
                                       &PatternSystem::defaultPosItem_SubLeft,
                                       "itemType_SubLeft",
                                       "defaultPosItem_SubLeft"};
inline constexpr ItemLine kMiddleLine{&SetItem::itemType_Middle,
                                      &PatternSystem::amount_Item_Pattern_Middle,
                                      &FloorItemSlot::floor_Slot_Middle,
                                      &PatternSystem::defaultPosItem_Middle,
                                      "itemType_Middle",
                                      "defaultPosItem_Middle"};
inline constexpr ItemLine kSubRightLine{&SetItem::itemType_SubRight,
                                        &PatternSystem::amount_Item_Pattern_SubRight,
                                        &FloorItemSlot::floor_Slot_SubRight,
                                        &PatternSystem::defaultPosItem_SubRight,
                                        "itemType_SubRight",
                                        "defaultPosItem_SubRight"};
inline constexpr ItemLine kRightLine{&SetItem::itemType_Right,
                                     &PatternSystem::amount_Item_Pattern_Right,
                                     &FloorItemSlot::floor_Slot_Right,
                                     &PatternSystem::defaultPosItem_Right,
                                     "itemType_Right",
                                     "defaultPosItem_Right"};

// Left must stay first, because CheckTypeItemFormAdd applies its starting slot to element 0 alone.
// The order also settles shortages: with two free copies of a kind wanted once each on Left,
// Middle and Right, Right gets none.
inline constexpr std::array<ItemLine, 5> kItemLines{kLeftLine, kSubLeftLine, kMiddleLine,
                                                    kSubRightLine, kRightLine};

// The lines that size the pools: the runner's three lanes.
inline constexpr std::array<ItemLine, 3> kLaneLines{kLeftLine, kMiddleLine, kRightLine};

}  // namespace tr
