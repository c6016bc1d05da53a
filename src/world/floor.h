#pragma once
// Building-slot occupancy of one tile: true where a building stands.

#include <vector>

namespace tr {

struct Floor {
  std::vector<bool> floor_Slot_Left;
  std::vector<bool> floor_Slot_Right;
};

}  // namespace tr
