/*
 * Groups jumps, rolls and lane changes as the skill kinds.
 */
#include "meta/mission_kind.h"

namespace tr {

bool IsSkillKind(MissionKind kind) {
  return kind == MissionKind::Jumps || kind == MissionKind::RollsUnderBars ||
         kind == MissionKind::LaneChanges;
}

}  // namespace tr
