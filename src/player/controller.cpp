/*
 * Drives the runner. Reset places it at the start and launches UpdateAction, a routine that takes
 * one StepRun per frame while the run is live. A step runs the input methods, chooses and steers
 * to a lane, and then moves the body by the sum of two velocities: `direction`, the sideways part,
 * and moveDir, which holds forward speed, jumps and gravity. A fall sets the run's life to 0; the
 * loop notices this on its next pass, shows the death state and calls DieEvent after a wait.
 */
#include "player/controller.h"

#include "hud/play_gui_manager.h"
#include "items/item.h"
#include "meta/run_progress.h"
#include "platform/core/engine.h"
#include "player/motor_tuning.h"
#include "presentation/animation_manager.h"
#include "presentation/sound_manager.h"
#include "run/game_attribute.h"
#include "world/pattern_system.h"

namespace tr {

namespace {

using namespace motor;

constexpr float kResetZ = -5;
constexpr float kDeathWait = 2;
// Feet this far below the height the runner was made at are under the road, with nothing to land
// on: the runner has fallen off the world.
constexpr float kFallDepth = 5;

float dt() {
  return plat::engine().time().deltaTime();
}

}  // namespace

// startHeight is the reference for HasFallen and the height at which Reset puts back a fallen
// runner.
void Controller::awake() {
  instace = this;
  startHeight = object().position().y;
  plat::engine().origin().follow(object());
}

void Controller::onEnable() {
  instace = this;
  characterBody = object().getComponent<plat::CharacterBody>();
  animationManager = object().getComponent<AnimationManager>();
  clips = object().getComponent<plat::Animation>();
  jumpSecond = false;
  ShowMagnet(false);
}

void Controller::onTriggerEnter(plat::Collider& other) {
  if (!other.object().compareTag("Item")) return;
  Item* item = other.object().getComponent<Item>();
  if (!item) return;
  if (item->useAbsorb) {
    item->useAbsorb = false;
    // The item's routines are stopped before ItemGet, so that any started by ItemGet are left
    // running.
    item->stopAllRoutines();
  }
  item->ItemGet();
}

void Controller::Reset() {
  if (const GameAttribute* run = GameAttribute::gameAttribute.get()) speedMove = run->speed;
  // A runner that fell below the road comes back on it.
  const float y = HasFallen() ? startHeight : object().position().y;
  const plat::Vec3 at(0, y, kResetZ);
  if (plat::CharacterBody* b = body()) {
    // Collisions are off just for the jump back to the start and come on again once the position
    // is set.
    b->setCollisionsEnabled(false);
    object().setPosition(at);
    b->setCollisionsEnabled(true);
  } else {
    object().setPosition(at);
  }
  SetState(&AnimationManager::Run);
  positionStand = Position::Middle;
  jumpSecond = false;
  isRoll = false;
  isDoubleJump = false;
  isMultiply = false;
  ShowMagnet(false);
  // The old loop is stopped before a new one starts; two UpdateAction loops would step the runner
  // twice per frame.
  stopAllRoutines();
  startRoutine(UpdateAction(), "UpdateAction");
}

// A missing run or world counts as not live, as does a world still loading.
bool Controller::RunIsLive() const {
  const GameAttribute* run = GameAttribute::gameAttribute.get();
  const PatternSystem* world = PatternSystem::Instance.get();
  return run && !run->pause && run->isPlaying && world && world->loadingComplete;
}

// While the run is not live the loop keeps turning with the clips stopped, so play resumes by
// itself. Life at 0 or below is the one way out, and it is tested before the step.
plat::Routine Controller::UpdateAction() {
  while (true) {
    const GameAttribute* run = GameAttribute::gameAttribute.get();
    if (run && run->life <= 0) break;
    if (RunIsLive())
      StepRun();
    else
      StopClips();
    co_await plat::nextFrame();
  }
  SetState(&AnimationManager::Dead);
  co_await plat::waitSeconds(kDeathWait);
  if (PlayGuiManager* screen = PlayGuiManager::instance.get()) screen->DieEvent();
}

// The input methods come first because CheckLane and MoveForward both read directInput. The fall
// test comes last, so it sees the height after this frame's move.
void Controller::StepRun() {
  if (keyInput) KeyInput();
  if (touchInput) DirectionAngleInput();
  CheckLane();
  MoveForward();
  if (HasFallen()) Fall();
}

bool Controller::HasFallen() const {
  // A runner made at height 0 has fallen once it is below -5; at exactly -5 it has not.
  return object().position().y < startHeight - kFallDepth;
}

void Controller::Fall() {
  GameAttribute* run = GameAttribute::gameAttribute.get();
  if (!run) return;
  plat::engine().log().warning("The runner fell below the road: the run ends");
  run->life = 0;
  run->ActiveShakeCamera();
}

void Controller::CheckLane() {
  // The lane is read before ChangeLane, so the frame that changes lanes still steers for the old
  // one and the next frame starts towards the new one.
  const Position lane = positionStand;
  ChangeLane();
  switch (lane) {
    case Position::Middle:
      SteerTo(0, lane);
      break;
    case Position::Left:
      SteerTo(-kLaneX, lane);
      break;
    case Position::Right:
      SteerTo(kLaneX, lane);
      break;
  }
  if (directInput == DirectionInput::Down) {
    StopClips();
    SetState(&AnimationManager::Roll);
    PlaySound("Roll");
  }
}

// Moves one lane at a time: Right pressed in the left lane leads to the middle. Pressing towards
// the outside of an outer lane leaves the target unchanged and returns before any sound or note.
void Controller::ChangeLane() {
  const bool left = directInput == DirectionInput::Left;
  const bool right = directInput == DirectionInput::Right;
  Position target = positionStand;
  if (positionStand == Position::Middle && (left || right))
    target = left ? Position::Left : Position::Right;
  else if ((positionStand == Position::Left && right) || (positionStand == Position::Right && left))
    target = Position::Middle;
  if (target == positionStand) return;
  positionStand = target;
  // In the air the lane changes as well, with its sound and note, but the turn animation is left
  // out.
  if (body() && body()->isGrounded()) {
    StopClips();
    SetState(left ? &AnimationManager::TurnLeft : &AnimationManager::TurnRight);
  }
  PlaySound("Step");
  RunProgress::Note(RunMoment::LaneChange);
}

// Outside the lane's reach the runner is steered by velocity; once there, Settle sets its position
// directly. An outer lane counts as reached when x is at or beyond laneX, and the overshoot is
// then eased back. For the middle, a step that would cross it snaps to 0 with weight 1.
void Controller::SteerTo(float laneX, Position lane) {
  const float x = object().position().x;
  const float ease = dt() * kSettleRate;
  if (lane == Position::Middle) {
    if (stepCrossesMiddle(x, dt()))
      Settle(0, 1);
    else if (x > kMiddleTolerance)
      Steer(-kLaneSpeed);
    else if (x < -kMiddleTolerance)
      Steer(kLaneSpeed);
    else
      Settle(0, ease);
  } else if (lane == Position::Left) {
    if (x > laneX)
      Steer(-kLaneSpeed);
    else
      Settle(laneX, ease);
  } else {
    if (x < laneX)
      Steer(kLaneSpeed);
    else
      Settle(laneX, ease);
  }
}

// Sideways speed builds up gradually: if dt() * kSteerRate is 0.1, a start from rest gives 10% of
// velocityX after one frame and 19% after two.
void Controller::Steer(float velocityX) {
  direction = plat::lerp(direction, plat::Vec3(velocityX, 0, 0), dt() * kSteerRate);
}

// Drops the sideways velocity, so MoveForward adds none, and closes the fraction `weight` of the
// gap: x 0.4 with laneX 0 and weight 0.25 becomes 0.3. Height and z stay as they are.
void Controller::Settle(float laneX, float weight) {
  direction = plat::Vec3(0);
  checkSideCollision = false;
  const plat::Vec3 p = object().position();
  object().setPosition(plat::lerp(p, plat::Vec3(laneX, p.y, p.z), weight));
}

void Controller::MoveForward() {
  if (const GameAttribute* run = GameAttribute::gameAttribute.get()) speedMove = run->speed;
  if (body() && body()->isGrounded()) {
    // Clears the vertical speed gathered so far; gravity would otherwise keep adding up while the
    // runner stands on the road.
    moveDir = plat::Vec3(0);
    if (directInput == DirectionInput::Up) {
      Jump();
      // The second jump is armed by a jump from the ground and used up by the first Up in the air.
      if (isDoubleJump) jumpSecond = true;
    }
  } else {
    if (directInput == DirectionInput::Up && jumpSecond) {
      JumpSeccond();
      jumpSecond = false;
    } else if (directInput == DirectionInput::Down) {
      QuickGround();
    }
    // Jump, second jump and roll animations are left to play in the air; other states give way to
    // JumpLoop.
    if (!StateIs(&AnimationManager::Jump) && !StateIs(&AnimationManager::JumpSecond) &&
        !StateIs(&AnimationManager::Roll))
      SetState(&AnimationManager::JumpLoop);
  }
  // moveDir is kept between airborne frames, so z is cleared before the forward speed is added, or
  // that speed would pile up.
  moveDir.z = 0;
  moveDir += object().forward() * speedMove;
  moveDir.y -= gravity * dt();
  CheckSideCollision();
  if (plat::CharacterBody* b = body()) b->move((moveDir + direction) * dt());
}

// MoveForward has just zeroed moveDir, so the jump begins at exactly jumpValue.
void Controller::Jump() {
  PlaySound("Jump");
  RunProgress::Note(RunMoment::Jump);
  SetState(&AnimationManager::Jump);
  moveDir.y += jumpValue;
}

// Adds to the present vertical speed: a boost of 6 while falling at 4 leaves 2 upwards.
void Controller::JumpSeccond() {
  SetState(&AnimationManager::JumpSecond);
  moveDir.y += jumpValue * kSecondJumpFactor;
}

void Controller::QuickGround() {
  moveDir.y += jumpValue * kQuickGroundFactor;
}

void Controller::StopClips() {
  if (plat::Animation* a = clips.get()) a->stop();
}

void Controller::SetState(void (AnimationManager::*state)()) {
  if (AnimationManager* m = animations()) m->Install(state);
}

// False without an AnimationManager; MoveForward then asks for JumpLoop, and SetState ignores it
// for the same reason.
bool Controller::StateIs(void (AnimationManager::*state)()) const {
  AnimationManager* m = animations();
  return m && m->IsState(state);
}

void Controller::PlaySound(const char* name) const {
  if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlayingSound(name);
}

void Controller::ShowMagnet(bool shown) {
  if (plat::Object* m = magnet.get()) m->setActive(shown);
}

}  // namespace tr
