#pragma once
// Item-slot occupancy of one tile, one array per item line: true where an item stands.

#include <vector>

namespace tr {

struct FloorItemSlot {
  std::vector<bool> floor_Slot_Left;
  std::vector<bool> floor_Slot_SubLeft;
  std::vector<bool> floor_Slot_Middle;
  std::vector<bool> floor_Slot_SubRight;
  std::vector<bool> floor_Slot_Right;
};

}  // namespace tr
