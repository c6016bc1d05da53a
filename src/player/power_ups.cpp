// The timed power-up effects on the runner. Each pickup stops the running end routine of its
// kind (without its effect-off step), switches the effect on, sets its timer and starts a new end
// routine of that name: a second pickup restarts the timer, durations never add up. The timers
// count frame time whatever the run does (also while paused or dead).

#include "platform/core/engine.h"
#include "player/controller.h"
#include "run/game_attribute.h"
#include "run/game_controller.h"

namespace tr {

namespace {

// Counts `timer` down frame by frame, then runs `off`.
template <class Off>
plat::Routine CountDown(float& timer, Off off) {
  while (timer > 0) {
    timer -= plat::engine().time().deltaTime();
    co_await plat::nextFrame();
  }
  off();
}

}  // namespace

void Controller::Sprint(float speed, float time) {
  stopRoutine("CancelSprint");
  if (GameAttribute* run = GameAttribute::gameAttribute.get()) run->speed = speed;
  timeSprint = time;
  startRoutine(CancelSprint(), "CancelSprint");
}

void Controller::Magnet(float time) {
  stopRoutine("CancleMagnet");
  ShowMagnet(true);
  timeMagnet = time;
  startRoutine(CancleMagnet(), "CancleMagnet");
}

void Controller::JumpDouble(float time) {
  stopRoutine("CancleJumpDouble");
  isDoubleJump = true;
  timeJump = time;
  startRoutine(CancleJumpDouble(), "CancleJumpDouble");
}

void Controller::Multiply(float time) {
  stopRoutine("CancleMultiply");
  isMultiply = true;
  timeMultiply = time;
  startRoutine(CancleMultiply(), "CancleMultiply");
}

plat::Routine Controller::CancelSprint() {
  return CountDown(timeSprint, [] {
    // Back to the ramp's speed for the road covered, capped as the ramp is: a sprint leaves the
    // run no faster than it would have been without it.
    GameAttribute* run = GameAttribute::gameAttribute.get();
    const GameController* director = GameController::instace.get();
    if (run) run->speed = director ? director->RampSpeed(run->starterSpeed) : run->starterSpeed;
  });
}

plat::Routine Controller::CancleMagnet() {
  return CountDown(timeMagnet, [this] { ShowMagnet(false); });
}

plat::Routine Controller::CancleJumpDouble() {
  return CountDown(timeJump, [this] { isDoubleJump = false; });
}

plat::Routine Controller::CancleMultiply() {
  return CountDown(timeMultiply, [this] { isMultiply = false; });
}

}  // namespace tr
