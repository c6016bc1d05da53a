#pragma once
// The fairness check of the item patterns: whatever order the tiles come in, a runner at the start
// speed must always find a lane that is free or passable by a jump or a roll.
//
// The road is read row by row (one row per item slot, from a tile's rear to its front). In a row,
// each of the three lanes is free, passable by jumping (a plain obstacle), passable by rolling (a
// roll obstacle) or shut (two obstacles that need different moves, or a moving obstacle, which
// shuts its lane from its slot back to the tile's rear since it runs toward the runner). An item on
// a line between two lanes counts for both lanes. A lane change takes as many rows as the runner
// covers while crossing to the next lane, and during them both lanes must be passable by one move;
// lane changes end within a tile. Patterns may follow each other in any order.

#include <optional>

#include "world/pattern_problem.h"
#include "world/pattern_system.h"

namespace tr {

struct RunnerReach {
  float startSpeed = 5;       // along the road, units per second
  float laneChangeSpeed = 6;  // across the road, units per second
  float laneSpacing = 1.8f;   // between two lane centres
  float slotSpacing = 1;      // between two item slots along the road
};

// The first item pattern through which some road of the generator's patterns has no way, with the
// lanes it was entered in and where every way ends; none when the road is always passable.
std::optional<PatternProblem> findShutRoad(const PatternSystem& generator,
                                           const RunnerReach& reach = {});

}  // namespace tr
