#pragma once
// The two roadside rows are one family: what differs between the left and the right row is its
// pattern line, its occupancy array, its slot positions and its orientation.

#include <vector>

#include "platform/core/math.h"
#include "world/floor.h"
#include "world/pattern_system.h"
#include "world/set_building.h"

namespace tr {

struct BuildingRow {
  std::vector<int> SetBuilding::*pattern;
  std::vector<bool> Floor::*occupancy;
  std::vector<plat::Vec3> PatternSystem::*slots;
  plat::Vec3 PatternSystem::*angle;
  const char* patternName;  // as the data files name the fields
  const char* slotsName;
};

inline constexpr BuildingRow kLeftRow{&SetBuilding::stateBuilding_Left,
                                      &Floor::floor_Slot_Left,
                                      &PatternSystem::defaultPosBuilding_Left,
                                      &PatternSystem::angleLeft,
                                      "stateBuilding_Left",
                                      "defaultPosBuilding_Left"};
inline constexpr BuildingRow kRightRow{&SetBuilding::stateBuilding_Right,
                                       &Floor::floor_Slot_Right,
                                       &PatternSystem::defaultPosBuilding_Right,
                                       &PatternSystem::angleRight,
                                       "stateBuilding_Right",
                                       "defaultPosBuilding_Right"};

}  // namespace tr
