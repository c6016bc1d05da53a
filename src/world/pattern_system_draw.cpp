// The generator's draws for a tile: the building pattern among those of the district at the tile's
// place in the run, the item pattern by the tier of that stretch and not the pattern of the tile
// laid just before.

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "player/controller.h"
#include "run/game_attribute.h"
#include "world/item_pattern_draw.h"
#include "world/pattern_system.h"

namespace tr {

float PatternSystem::RunnerZ() const {
  const Controller* runner = Controller::instace.get();
  return runner ? runner->object().position().z : 0;
}

float PatternSystem::DistanceAt(float z, float fromZ) const {
  const GameAttribute* run = GameAttribute::gameAttribute.get();
  // The run's distance counts from the start line, z = 0.
  return (run ? run->distance : 0) + std::max(0.0f, z - std::max(fromZ, 0.0f));
}

int PatternSystem::DistrictAt(float distance) const {
  int districts = 1;
  for (const SetBuilding& p : patternBuilding)
    districts = std::max(districts, p.district + 1);
  if (districts == 1 || !(districtLength > 0)) return 0;
  return static_cast<int>(std::floor(std::max(distance, 0.0f) / districtLength)) % districts;
}

int PatternSystem::DrawBuildingPattern(QueueFloor& floor, float rearZ, float fromZ) {
  floor.district = DistrictAt(DistanceAt(rearZ, fromZ));
  int count = 0;
  for (const SetBuilding& p : patternBuilding)
    count += p.district == floor.district;
  const bool everyPattern = count == 0;
  int nth = plat::engine().random().range(
      0, everyPattern ? static_cast<int>(patternBuilding.size()) : count);
  for (size_t i = 0; i < patternBuilding.size(); ++i)
    if (everyPattern || patternBuilding[i].district == floor.district)
      if (nth-- == 0) return static_cast<int>(i);
  return 0;
}

int PatternSystem::DrawItemPattern(float rearZ, float fromZ) {
  lastItemPattern = drawItemPattern(patternItem, tiers, DistanceAt(rearZ, fromZ), lastItemPattern,
                                    plat::engine().random());
  return lastItemPattern;
}

}  // namespace tr
