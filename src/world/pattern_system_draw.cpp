// The generator's draw of a tile's item pattern: by the tier of the stretch of the run in which the
// runner will reach the tile, and not the pattern of the tile laid just before.

#include <algorithm>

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

int PatternSystem::DrawItemPattern(float rearZ, float fromZ) {
  lastItemPattern = drawItemPattern(patternItem, tiers, DistanceAt(rearZ, fromZ), lastItemPattern,
                                    plat::engine().random());
  return lastItemPattern;
}

}  // namespace tr
