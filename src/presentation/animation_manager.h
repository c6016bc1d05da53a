#pragma once
// The runner's animation states. The current state is a handler called once per frame: it asks
// the clip player for its clip, sets the clip's speed where it has one, and hands over to the
// next state when its clip has nearly finished (normalised time past 0.95) or the runner has
// landed. The motor installs states on input and events.

#include <array>
#include <string_view>

#include "platform/animation/animation.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "presentation/animation_handle.h"
#include "presentation/animation_set.h"

namespace tr {

class Controller;

class AnimationManager : public plat::Component {
 public:
  AnimationSet run;
  AnimationSet turnLeft;
  AnimationSet turnRight;
  AnimationSet jumpUp;
  AnimationSet jumpLoop;
  AnimationSet jumpDown;
  AnimationSet roll;
  AnimationSet dead;
  AnimationHandle animationState;

  template <class V>
  void fields(V& v) {
    v("run", run);
    v("turnLeft", turnLeft);
    v("turnRight", turnRight);
    v("jumpUp", jumpUp);
    v("jumpLoop", jumpLoop);
    v("jumpDown", jumpDown);
    v("roll", roll);
    v("dead", dead);
  }

  void start() override;
  void update() override;

  void Run();
  void Jump();
  void JumpSecond();
  void JumpLoop();
  void TurnLeft();
  void TurnRight();
  void Roll();
  void Dead();

  // A handler bound to one of this manager's states, e.g. Handler(&AnimationManager::Jump).
  AnimationHandle Handler(AnimationHandle::State state) { return AnimationHandle(this, state); }
  void Install(AnimationHandle::State state) { animationState = Handler(state); }
  bool IsState(AnimationHandle::State state) { return animationState == Handler(state); }
  // The name of the current state ("Run", "Jump", ...), or nullptr when none is installed.
  const char* StateName() const;

  float speedRun() const { return speed_Run; }

 private:
  struct NamedState {
    const char* name;
    AnimationHandle::State state;
  };
  static const std::array<NamedState, 8> kStates;

  // Plays (or cross-fades to) the slot's clip; returns its playback, or nullptr when the slot or
  // the player has no such clip.
  plat::AnimationState* Play(const AnimationSet& slot, bool crossFade = false);
  // True when the slot's clip has passed the hand-over point (a slot without a clip counts as
  // finished at once, so a missing clip cannot hold its state).
  static bool Finished(const plat::AnimationState* clip);
  // A clip that plays to its end, then hands over to `next`.
  void PlayThenHandOver(const AnimationSet& slot, AnimationHandle::State next, bool useSlotSpeed);
  bool Grounded() const;

  plat::Handle<Controller> controller;
  plat::Handle<plat::Animation> player;
  float speed_Run = 0;
  float default_Speed_Run = 0;
};

}  // namespace tr
