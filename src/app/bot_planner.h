#pragma once
// The built-in player's choice of what to press. It tries plans on the runner model against the
// road ahead — stay in the lane, or change one or two lanes now or a little later, each with
// jumps and rolls timed for the obstacles met on the way — and keeps the plan that goes longest
// without a hit, then collects the most, then presses the fewest keys. Planning again every frame
// lets it correct for what it could not see or predict.

#include <vector>

#include "app/road_view.h"
#include "player/direction_input.h"

namespace app {

// The command the runner should read in the next frame; Null: press nothing now. Frames count
// from now (1 is the next frame); a roll that is showing was commanded in frame `rollFrame` (0 or
// earlier). `dt` is the frame time.
// `pressed` are the commands already given for frames 1, 2, ... after the road was seen (a
// player who reacts late still knows what it pressed since): the plan keeps them and the
// answer is the command for the frame after them.
tr::DirectionInput planNextCommand(const RoadView& road, int rollFrame, float dt,
                                   const std::vector<tr::DirectionInput>& pressed = {});

// How far ahead the planner looks, in seconds.
inline constexpr float kPlanningSeconds = 1.6f;

// How far ahead of a runner at `speed` the planner needs to see the standing road, planning on a
// view `lateSeconds` old.
float planningReach(float speed, float lateSeconds = 0);

}  // namespace app
