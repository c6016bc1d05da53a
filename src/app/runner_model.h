#pragma once
// The built-in player's prediction of the runner, one frame at a time: the lane steering, the run
// forward, gravity, the jump, the second jump, the fast fall and the roll, as the runner's action
// loop applies a command, and the run's drop to the ramp's speed when a sprint ends. Side bounces
// are left out. Plans are tried on it before a key is pressed.

#include "app/road_view.h"
#include "player/direction_input.h"

namespace app {

class RunnerModel {
 public:
  // The runner as it stands now. Frames are counted from now (1 is the next frame); a roll that is
  // showing was commanded in frame `rollFrame` (0 or earlier; ignored when none shows).
  RunnerModel(const RunnerState& now, int rollFrame, float dt);

  // One more frame in which the runner reads `command`.
  void advance(tr::DirectionInput command);

  // Frames predicted so far (0: now).
  int frame() const { return frame_; }
  const plat::Vec3& position() const { return position_; }
  tr::Position lane() const { return lane_; }
  bool grounded() const { return grounded_; }
  // Whether contacts after this frame find the runner rolling (roll obstacles let it pass).
  bool rolling() const { return rollFrom_ <= frame_ && frame_ <= rollTo_; }
  // Whether obstacles are swept away after this frame (a sprint is on), and still `seconds` later.
  bool sprinting(float seconds = 0) const { return frame_ * dt_ + seconds < sprintLeft_; }
  // The runner's trigger volume in world units.
  plat::Bounds trigger() const { return {position_ + trigger_.min, position_ + trigger_.max}; }

 private:
  void steer(tr::Position heading);
  void changeLane(tr::DirectionInput command);
  void moveVertically(tr::DirectionInput command);
  void roll(tr::DirectionInput command);
  void startRoll(int commandFrame);

  float dt_;
  plat::Bounds trigger_;
  float speed_, gravity_, jumpValue_, sprintLeft_, speedAfterSprint_;
  plat::Vec3 position_;
  float velocityY_, directionX_;
  bool grounded_, secondJumpArmed_, doubleJumpOn_;
  tr::Position lane_;
  int frame_ = 0;
  int rollFrom_ = 1, rollTo_ = 0;  // the frames whose contacts see the roll
};

// The x of a lane's centre.
float laneCentre(tr::Position lane);

}  // namespace app
