#include "app/runner_model.h"

#include <algorithm>
#include <cmath>

#include "platform/core/math.h"
#include "player/motor_tuning.h"

namespace app {

namespace {

using namespace tr::motor;
using plat::lerp;

constexpr float kRoadTop = 0;
// The roll lets roll obstacles pass from the frame after the command for as long as its clip
// shows (0.57 s for the shipped clip); the prediction counts on a little less.
constexpr float kRollSeconds = 0.5f;

// The lateral velocity that takes the runner at `x` toward `heading`; 0 once it is there.
float steeringVelocity(tr::Position heading, float x) {
  switch (heading) {
    case tr::Position::Middle:
      return x > kMiddleTolerance ? -kLaneSpeed : (x < -kMiddleTolerance ? kLaneSpeed : 0);
    case tr::Position::Left:
      return x > -kLaneX ? -kLaneSpeed : 0;
    case tr::Position::Right:
      return x < kLaneX ? kLaneSpeed : 0;
  }
  return 0;
}

}  // namespace

float laneCentre(tr::Position lane) {
  switch (lane) {
    case tr::Position::Left:
      return -kLaneX;
    case tr::Position::Right:
      return kLaneX;
    case tr::Position::Middle:
      break;
  }
  return 0;
}

RunnerModel::RunnerModel(const RunnerState& now, int rollFrame, float dt)
    : dt_(dt),
      trigger_(now.trigger),
      speed_(now.speed),
      gravity_(now.gravity),
      jumpValue_(now.jumpValue),
      sprintLeft_(now.sprintLeft),
      speedAfterSprint_(now.speedAfterSprint),
      position_(now.position),
      velocityY_(now.velocityY),
      directionX_(now.directionX),
      grounded_(now.grounded),
      secondJumpArmed_(now.secondJumpArmed),
      doubleJumpOn_(now.doubleJumpOn),
      lane_(now.lane) {
  if (now.rolling) startRoll(rollFrame);
}

void RunnerModel::startRoll(int commandFrame) {
  rollFrom_ = commandFrame + 1;
  rollTo_ = commandFrame + static_cast<int>(std::lround(kRollSeconds / dt_));
}

void RunnerModel::advance(tr::DirectionInput command) {
  ++frame_;
  const tr::Position heading = lane_;  // a new lane takes effect from the next frame
  changeLane(command);
  steer(heading);
  roll(command);
  moveVertically(command);
  position_.x += directionX_ * dt_;
  // The sprint's end routine finds its timer run out one frame after the last sprinting frame
  // and sets the ramp's speed, which moves the runner from the frame after that.
  if (sprintLeft_ > 0 && (static_cast<float>(frame_) - 1.5f) * dt_ > sprintLeft_)
    speed_ = speedAfterSprint_;
  position_.z += speed_ * dt_;
}

void RunnerModel::changeLane(tr::DirectionInput command) {
  using tr::DirectionInput;
  using tr::Position;
  if (command == DirectionInput::Left && lane_ != Position::Left)
    lane_ = lane_ == Position::Right ? Position::Middle : Position::Left;
  else if (command == DirectionInput::Right && lane_ != Position::Right)
    lane_ = lane_ == Position::Left ? Position::Middle : Position::Right;
}

void RunnerModel::steer(tr::Position heading) {
  if (heading == tr::Position::Middle && stepCrossesMiddle(position_.x, dt_)) {
    directionX_ = 0;
    position_.x = 0;
    return;
  }
  const float velocity = steeringVelocity(heading, position_.x);
  if (velocity != 0) {
    directionX_ = lerp(directionX_, velocity, dt_ * kSteerRate);
  } else {
    directionX_ = 0;
    position_.x = lerp(position_.x, laneCentre(heading), dt_ * kSettleRate);
  }
}

void RunnerModel::roll(tr::DirectionInput command) {
  if (command == tr::DirectionInput::Down) {
    startRoll(frame_);
  } else if (command != tr::DirectionInput::Null && rolling()) {
    // Another move replaces the roll's animation; count on no roll after it.
    rollTo_ = frame_ - 1;
  }
}

void RunnerModel::moveVertically(tr::DirectionInput command) {
  if (grounded_) {
    velocityY_ = 0;
    if (command == tr::DirectionInput::Up) {
      velocityY_ += jumpValue_;
      if (doubleJumpOn_) secondJumpArmed_ = true;
    }
  } else if (command == tr::DirectionInput::Up && secondJumpArmed_) {
    velocityY_ += jumpValue_ * kSecondJumpFactor;
    secondJumpArmed_ = false;
  } else if (command == tr::DirectionInput::Down) {
    velocityY_ += jumpValue_ * kQuickGroundFactor;
  }
  velocityY_ -= gravity_ * dt_;
  position_.y += velocityY_ * dt_;
  grounded_ = position_.y <= kRoadTop;
  if (grounded_) position_.y = kRoadTop;
}

}  // namespace app
