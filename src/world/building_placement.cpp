// Putting pooled building copies into the roadside slots of a tile. Copies are taken in pool order
// (all copies of kind 1, then of kind 2, ...); each free copy goes to the lowest free left slot
// that asks for its kind, else to the lowest free right slot that does.

#include "world/building_row.h"
#include "world/pattern_system.h"

namespace tr {

void PatternSystem::PlaceBuildings(QueueFloor& floor) {
  // Slots only fill up here and copies of a kind take them lowest first, so each kind's search
  // goes on where the last copy of that kind stopped: every row is walked once per kind.
  leftSlotFrom_.assign(building_Pref.size(), 0);
  rightSlotFrom_.assign(building_Pref.size(), 0);
  for (int i = 0; i < static_cast<int>(building_Script.size()); ++i) {
    const Building* copy = building_Script[i].get();
    if (!copy || copy->buildingActive) continue;
    const int kind = copy->buildIndex + 1;
    if (kind < 1 || kind > static_cast<int>(building_Pref.size())) continue;
    for (auto [row, from] : {std::pair{&kLeftRow, &leftSlotFrom_}, {&kRightRow, &rightSlotFrom_}}) {
      int& j = (*from)[kind - 1];
      j = NextFreeSlot(*row, kind, j, floor);
      if (j < static_cast<int>((patternBuilding[randomPattern].*row->pattern).size())) {
        SetPosBuildingOnRow(*row, i, j, floor);
        break;
      }
    }
  }
}

int PatternSystem::NextFreeSlot(const BuildingRow& row, int kind, int from,
                                const QueueFloor& floor) const {
  const std::vector<int>& kinds = patternBuilding[randomPattern].*row.pattern;
  const std::vector<bool>& taken = *floor.floorClass.*row.occupancy;
  int j = from;
  while (j < static_cast<int>(kinds.size()) && (kinds[j] != kind || taken[j]))
    ++j;
  return j;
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
