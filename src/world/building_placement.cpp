// Putting pooled building copies into the roadside slots of a tile. Copies are taken in pool order
// (all copies of kind 1, then of kind 2, ...); each free copy goes to the lowest free left slot
// that asks for its kind, else to the lowest free right slot that does.

#include "world/building_row.h"
#include "world/pattern_system.h"

namespace tr {

void PatternSystem::PlaceBuildings(QueueFloor& floor) {
  const SetBuilding& pattern = patternBuilding[randomPattern];
  for (int i = 0; i < static_cast<int>(building_Script.size()); ++i) {
    // A copy in use, or placed a moment ago, is turned away by every slot: look no further.
    const Building* copy = building_Script[i].get();
    auto placed = [copy] { return !copy || copy->buildingActive; };
    for (int j = 0; j < static_cast<int>(pattern.stateBuilding_Left.size()) && !placed(); ++j)
      CheckAddBuilding_Left(i, j, floor);
    for (int j = 0; j < static_cast<int>(pattern.stateBuilding_Right.size()) && !placed(); ++j)
      CheckAddBuilding_Right(i, j, floor);
  }
}

void PatternSystem::CheckAddBuildingOnRow(const BuildingRow& row, int i, int j, QueueFloor& floor) {
  const int kind = (patternBuilding[randomPattern].*row.pattern)[j];
  if (kind < 1 || kind > static_cast<int>(building_Pref.size())) return;
  const Building* copy = building_Script[i].get();
  if (!copy || copy->buildingActive || copy->buildIndex != kind - 1) return;
  if ((*floor.floorClass.*row.occupancy)[j]) return;
  SetPosBuildingOnRow(row, i, j, floor);
}

void PatternSystem::SetPosBuildingOnRow(const BuildingRow& row, int i, int j, QueueFloor& floor) {
  Building& copy = *building_Script[i];
  copy.object().setParent(floor.floorObj.get());
  copy.object().setLocalPosition((this->*row.slots)[j]);
  copy.object().setEulerAngles(this->*row.angle);
  copy.buildingActive = true;
  (*floor.floorClass.*row.occupancy)[j] = true;
  floor.getBuilding.emplace_back(&copy);
}

void PatternSystem::CheckAddBuilding_Left(int i, int j, QueueFloor& floor) {
  CheckAddBuildingOnRow(kLeftRow, i, j, floor);
}
void PatternSystem::CheckAddBuilding_Right(int i, int j, QueueFloor& floor) {
  CheckAddBuildingOnRow(kRightRow, i, j, floor);
}
void PatternSystem::SetPosBuilding_Left(int i, int j, QueueFloor& floor) {
  SetPosBuildingOnRow(kLeftRow, i, j, floor);
}
void PatternSystem::SetPosBuilding_Right(int i, int j, QueueFloor& floor) {
  SetPosBuildingOnRow(kRightRow, i, j, floor);
}

}  // namespace tr
