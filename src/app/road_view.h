#pragma once
// What the built-in player sees of a live run: the runner's motion state and the boxes of the
// coins, obstacles and power-ups standing on the road just ahead of it.

#include <optional>
#include <vector>

#include "items/type_item.h"
#include "platform/physics/bounds.h"
#include "player/position.h"

namespace app {

struct RoadItem {
  tr::TypeItem type = tr::TypeItem::Null;
  plat::Bounds box;     // where its collider is now, in world units
  float velocityZ = 0;  // along the road; a moving obstacle runs toward the runner (negative)
  bool solid = false;   // a solid body (a parked vehicle): neither a jump nor a roll gets past it
};

struct RunnerState {
  plat::Vec3 position{0};
  plat::Bounds trigger;  // the runner's trigger volume, relative to its position
  float velocityY = 0;   // vertical velocity of its last move
  float directionX = 0;  // lateral steering velocity
  bool grounded = true;
  tr::Position lane = tr::Position::Middle;  // the lane it is heading for
  bool secondJumpArmed = false;
  bool doubleJumpOn = false;
  bool rolling = false;  // the roll animation is showing
  float speed = 0;       // along the road, units per second
  float gravity = 0;
  float jumpValue = 0;
  float sprintLeft = 0;        // seconds in which obstacles are swept away
  float speedAfterSprint = 0;  // the ramp's speed, which the run takes when the sprint ends
};

struct RoadView {
  RunnerState runner;
  // Placed items whose boxes reach into [z - 2, z + reach] or, running toward the runner, will
  // within the view's seconds; and the solid bodies they carry.
  std::vector<RoadItem> items;
};

// The road as the run stands now, `reach` units ahead of the runner and what runs into that
// within `seconds`; none unless a runner is running (alive, playing, not paused, world built).
std::optional<RoadView> readRoad(float reach, float seconds = 0);

}  // namespace app
