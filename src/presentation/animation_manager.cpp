/*
 * Runs the runner's animation as a state machine in which each state is a member function and the
 * installed one is called once per update. A state asks for its clip again on every call and may
 * install its successor, which first runs on the next update. Both jumps pass through JumpLoop,
 * which waits for ground contact before Run; turns and rolls return to Run directly, and Dead
 * installs nothing.
 */
#include "presentation/animation_manager.h"

#include "platform/core/object.h"
#include "platform/physics/character_body.h"
#include "player/controller.h"
#include "run/game_attribute.h"

namespace tr {

namespace {

constexpr float kHandOver = 0.95f;
constexpr float kJumpLoopFade = 0.3f;

float runSpeed() {
  const GameAttribute* run = GameAttribute::gameAttribute.get();
  return run ? run->speed : 0;
}

}  // namespace

// StateName finds names here by comparing member pointers, so a state without an entry would
// report nullptr.
const std::array<AnimationManager::NamedState, 8> AnimationManager::kStates{{
    {"Run", &AnimationManager::Run},
    {"Jump", &AnimationManager::Jump},
    {"JumpSecond", &AnimationManager::JumpSecond},
    {"JumpLoop", &AnimationManager::JumpLoop},
    {"TurnLeft", &AnimationManager::TurnLeft},
    {"TurnRight", &AnimationManager::TurnRight},
    {"Roll", &AnimationManager::Roll},
    {"Dead", &AnimationManager::Dead},
}};

void AnimationManager::start() {
  controller = object().getComponent<Controller>();
  player = object().getComponent<plat::Animation>();
  default_Speed_Run = runSpeed();
  Install(&AnimationManager::Run);
}

void AnimationManager::update() {
  if (animationState) animationState();
}

const char* AnimationManager::StateName() const {
  if (!animationState) return nullptr;
  for (const NamedState& s : kStates)
    if (animationState.state() == s.state) return s.name;
  return nullptr;
}

plat::AnimationState* AnimationManager::Play(const AnimationSet& slot, bool crossFade) {
  plat::Animation* clips = player.get();
  if (!clips || !slot.animation) return nullptr;
  if (crossFade)
    clips->crossFade(slot.animation->name, kJumpLoopFade);
  else
    clips->play(slot.animation->name);
  return clips->state(slot.animation->name);
}

bool AnimationManager::Finished(const plat::AnimationState* clip) {
  return !clip || clip->normalizedTime() > kHandOver;
}

bool AnimationManager::Grounded() const {
  const Controller* c = controller.get();
  const plat::CharacterBody* body = c ? c->body() : nullptr;
  return body && body->isGrounded();
}

void AnimationManager::PlayThenHandOver(const AnimationSet& slot, AnimationHandle::State next,
                                        bool useSlotSpeed) {
  plat::AnimationState* clip = Play(slot);
  if (clip && useSlotSpeed) clip->speed = slot.speedAnimation;
  if (Finished(clip)) Install(next);
}

void AnimationManager::Run() {
  // Playback scales with the run's speed: 5 at start and 7.5 now gives a ratio of 1.5, times the
  // slot's factor. A start speed of 0 cannot be divided by, so the ratio is then 1.
  const float ratio = default_Speed_Run != 0 ? runSpeed() / default_Speed_Run : 1.0f;
  speed_Run = ratio * run.speedAnimation;
  if (plat::AnimationState* clip = Play(run)) clip->speed = speed_Run;
}

void AnimationManager::Jump() {
  PlayThenHandOver(jumpUp, &AnimationManager::JumpLoop, false);
}

void AnimationManager::JumpSecond() {
  // Borrows the roll slot's clip but, unlike Roll, leaves isRoll alone.
  PlayThenHandOver(roll, &AnimationManager::JumpLoop, false);
}

void AnimationManager::JumpLoop() {
  Play(jumpLoop, true);
  // Without a controller or body Grounded is false, so this state then holds until another is
  // installed.
  if (Grounded()) Install(&AnimationManager::Run);
}

void AnimationManager::TurnLeft() {
  PlayThenHandOver(turnLeft, &AnimationManager::Run, true);
}

void AnimationManager::TurnRight() {
  PlayThenHandOver(turnRight, &AnimationManager::Run, true);
}

void AnimationManager::Roll() {
  const bool finished = Finished(Play(roll));
  // Written on each call: true until the clip passes the hand-over point, false on the call that
  // installs Run.
  if (Controller* c = controller.get()) c->isRoll = !finished;
  if (finished) Install(&AnimationManager::Run);
}

void AnimationManager::Dead() {
  Play(dead);
}

}  // namespace tr
