/*
 * Moves the camera in lateUpdate from posCamera, a position kept apart from the object's own so
 * that easing carries on from the last follow step. The runner's z picks the branch: from 0 on it
 * is followed, and before 0 the start pose is held once the world has loaded. While shake is set,
 * ShakeCamera places the camera and Follow is skipped.
 */
#include "presentation/camera_follow.h"

#include "meta/player_settings.h"
#include "platform/core/engine.h"
#include "run/game_attribute.h"
#include "world/pattern_system.h"

namespace tr {

namespace {

constexpr float kFollowRate = 5;
constexpr float kShakeSeconds = 0.2f;
constexpr float kShakeStep = 0.12f;

bool WorldLoaded() {
  const PatternSystem* world = PatternSystem::Instance.get();
  return world && world->loadingComplete;
}

}  // namespace

void CameraFollow::start() {
  instace = this;
  plat::WorldOrigin& origin = plat::engine().origin();
  origin.follow(object());
  // posCamera has to shift along with the object, or the next step would ease from a place in the
  // old coordinates.
  origin.follow(*this, [this](plat::Vec3 by) { posCamera += by; });
}

void CameraFollow::lateUpdate() {
  FollowTarget();
}

void CameraFollow::FollowTarget() {
  const plat::Object* runner = target.get();
  if (!runner) return;
  const float dt = plat::engine().time().deltaTime();
  if (runner->position().z >= 0) {
    if (!shake) Follow(*runner, dt);
  } else if (WorldLoaded()) {
    HoldAtStart(dt);
  }
}

void CameraFollow::Follow(const plat::Object& runner, float dt) {
  const plat::Vec3 r = runner.position();
  const GameAttribute* run = GameAttribute::gameAttribute.get();
  const float speed = run ? run->speed : 1;
  // With dt at 0.02 the weight is 0.1, so this frame closes a tenth of the remaining gap.
  posCamera.x = plat::lerp(posCamera.x, r.x, dt * kFollowRate);
  posCamera.y = plat::lerp(posCamera.y, r.y + height, dt * kFollowRate);
  posCamera.z = plat::lerp(posCamera.z, r.z + distance, speed);
  object().setPosition(posCamera);
  const plat::Vec3 present = object().eulerAngles();
  angleCam.x = angle;
  // The yaw target itself eases to 0 while the object eases toward it; roll is copied from the
  // present pose, so the blend leaves it unchanged.
  angleCam.y = plat::lerp(angleCam.y, 0, dt);
  angleCam.z = present.z;
  object().setEulerAngles(plat::lerp(present, angleCam, dt));
}

void CameraFollow::HoldAtStart(float dt) {
  posCamera.x = plat::lerp(posCamera.x, 0, dt * kFollowRate);
  posCamera.y = plat::lerp(posCamera.y, height, dt * kFollowRate);
  posCamera.z = distance;
  object().setPosition(posCamera);
  ApplyStartAngles();
}

void CameraFollow::ApplyStartAngles() {
  const plat::Vec3 present = object().eulerAngles();
  angleCam = plat::Vec3(angle, present.y, present.z);
  object().setEulerAngles(angleCam);
}

void CameraFollow::Reset() {
  shake = false;
  posCamera = plat::Vec3(0, height, distance);
  object().setPosition(posCamera);
  ApplyStartAngles();
}

void CameraFollow::ActiveShake() {
  // The player asked for no camera shake.
  if (PlayerSettings::ReduceMotion()) return;
  shake = true;
  startRoutine(ShakeCamera(), "ShakeCamera");
}

plat::Vec3 CameraFollow::LockedTo(float x) const {
  if (const plat::Object* runner = target.get()) {
    const plat::Vec3 r = runner->position();
    return plat::Vec3(x, r.y + height, r.z + distance);
  }
  const plat::Vec3 p = object().position();
  return plat::Vec3(x, p.y, p.z);
}

plat::Routine CameraFollow::ShakeCamera() {
  float count = 0;
  while (count <= kShakeSeconds) {
    count += plat::engine().time().smoothDeltaTime();
    // Each offset is added to the x left by the previous frame, so the offsets accumulate.
    const float x = object().position().x + plat::engine().random().range(-kShakeStep, kShakeStep);
    object().setPosition(LockedTo(x));
    co_await plat::nextFrame();
  }
  // Follow was skipped during the shake, so posCamera still has the x from before it. Restoring
  // that first lets LockedTo keep this x while taking height and distance from where the runner is
  // now.
  object().setPosition(posCamera);
  posCamera = LockedTo(object().position().x);
  object().setPosition(posCamera);
  ApplyStartAngles();
  shake = false;
}

}  // namespace tr
