#pragma once
// The runner. Its action loop reads the frame's command (keys and swipes), steers between the
// three lanes, runs forward at the run's speed, applies gravity, jumps, double-jumps, fast-falls
// and rolls, bounces back from side contacts, hands item contacts to the items, and, when life is
// gone, plays the death and tells the play screen two seconds later. The timed power-up effects
// (sprint, magnet, double jump, multiply) live here too.

#include "items/coin_rotation.h"
#include "platform/animation/animation.h"
#include "platform/core/component.h"
#include "platform/core/component_type.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/physics/character_body.h"
#include "player/direction_input.h"
#include "player/position.h"

namespace tr {

class AnimationManager;

class Controller : public plat::Component {
 public:
  plat::Handle<CoinRotation> coinRotate;
  plat::Handle<plat::Object> magnet;
  float speedMove = 5;
  float gravity = 0;
  float jumpValue = 0;
  bool isRoll = false;
  bool isDoubleJump = false;
  bool isMultiply = false;
  float timeSprint = 0;
  float timeMagnet = 0;
  float timeMultiply = 0;
  float timeJump = 0;
  bool activeInput = false;
  bool jumpSecond = false;
  plat::Vec3 moveDir{0};
  plat::Vec2 currentPos{0};
  bool keyInput = false;
  bool touchInput = false;
  Position positionStand = Position::Middle;
  DirectionInput directInput = DirectionInput::Null;
  plat::Vec3 direction{0};
  bool checkSideCollision = false;
  float countDeleyInput = 0;

  static inline plat::Handle<Controller> instace;

  template <class V>
  void fields(V& v) {
    v("coinRotate", coinRotate);
    v("magnet", magnet);
    v("speedMove", speedMove);
    v("gravity", gravity);
    v("jumpValue", jumpValue);
    v("keyInput", keyInput);
    v("touchInput", touchInput);
  }

  // A runner with no pull downward never comes back from a jump.
  template <class Check>
  void validate(Check& check) const {
    if (!(gravity > 0)) check.fail("gravity", "expected a gravity above 0");
  }

  static void methods(plat::MethodTable<Controller>& m) { m.add("Reset", &Controller::Reset); }

  void awake() override;
  void onEnable() override;
  void onTriggerEnter(plat::Collider& other) override;

  void Reset();
  plat::Routine UpdateAction();

  // The steps of one frame of the action loop.
  void CheckLane();
  void MoveForward();
  void Jump();
  void JumpSeccond();
  void QuickGround();
  void CheckSideCollision();
  // A contact report that counts as touching something beside the runner: exactly the sides
  // flag, or sides and below; any report with the above flag does not count.
  static bool IsSideContact(plat::CollisionFlags flags);

  // The input readers (key reader first, then the swipe reader).
  void KeyInput();
  void DirectionAngleInput();

  // Power-ups, called by the items with their duration (and, for the sprint, its speed).
  void Sprint(float speed, float time);
  void Magnet(float time);
  void JumpDouble(float time);
  void Multiply(float time);
  plat::Routine CancelSprint();
  plat::Routine CancleMagnet();
  plat::Routine CancleJumpDouble();
  plat::Routine CancleMultiply();

  plat::CharacterBody* body() const { return characterBody.get(); }
  AnimationManager* animations() const { return animationManager.get(); }

 private:
  // One frame of a live run: read the command, steer, move; a fall below the road ends the run.
  void StepRun();
  bool HasFallen() const;
  // Ends the run as an obstacle that takes the last life does (no ageless run survives it: there
  // is no way back onto the road).
  void Fall();
  // The death: the Dead state, two seconds, then the play screen's DieEvent.
  plat::Routine Die();
  bool RunIsLive() const;
  void StopClips();
  void SetState(void (AnimationManager::*state)());
  bool StateIs(void (AnimationManager::*state)()) const;
  void PlaySound(const char* name) const;
  // Lane command and lateral motion of CheckLane.
  void ChangeLane();
  void SteerTo(float laneX, Position lane);
  void Steer(float velocityX);
  // Direction off, lockout cleared, and the runner moved `weight` of the way onto the lane centre.
  void Settle(float laneX, float weight);
  // Side collision: knock the runner back towards `lane`.
  void KnockBack(Position lane);
  void ShowMagnet(bool shown);

  // The height the runner was made at, standing on the road.
  float startHeight = 0;
  plat::Handle<plat::CharacterBody> characterBody;
  plat::Handle<AnimationManager> animationManager;
  plat::Handle<plat::Animation> clips;
};

}  // namespace tr
