// The runner's animation states: hand-overs by clip progress and ground contact, the run clip's
// speed, and the equality of state handles.
#include <gtest/gtest.h>

#include "support/run_scene.h"

namespace {

using run_scene::RunScene;
using tr::AnimationManager;

TEST(AnimationStates, NoHandlerMeansNothingPlays) {
  RunScene scene;
  scene.Step();
  // With the handler emptied after the first step, no state picks a clip in the ten frames below.
  // The clip is stopped by hand, since one started earlier could still be playing and hide the
  // result.
  scene.states->animationState = {};
  scene.clips->stop();
  scene.Step(10);
  EXPECT_FALSE(scene.clips->isPlaying());
}

TEST(AnimationStates, TheRunClipSpeedFollowsTheRunSpeed) {
  struct Case {
    float speed, factor, clipSpeed;
  };
  // The expected clip speed is factor * run speed / 5: 1.2 * 5 / 5 = 1.2, 1.0 * 10 / 5 = 2.0 and
  // 1.2 * 7.5 / 5 = 1.8.
  for (const Case& c : {Case{5, 1.2f, 1.2f}, Case{10, 1.0f, 2.0f}, Case{7.5f, 1.2f, 1.8f}}) {
    RunScene scene;
    scene.states->run.speedAnimation = c.factor;
    scene.StartRun();
    scene.run->speed = c.speed;
    scene.Step();
    EXPECT_FLOAT_EQ(scene.states->speedRun(), c.clipSpeed);
    EXPECT_FLOAT_EQ(scene.clips->state("Run")->speed, c.clipSpeed);
  }
}

TEST(AnimationStates, HandlesAreEqualWhenBoundToTheSameStateOfTheSameManager) {
  RunScene scene;
  tr::AnimationHandle jump = scene.states->Handler(&AnimationManager::Jump);
  EXPECT_EQ(jump, scene.states->Handler(&AnimationManager::Jump));
  EXPECT_FALSE(jump == scene.states->Handler(&AnimationManager::Roll));
  RunScene other;
  // The state is the same but the manager is another one, so both halves of the binding must count
  // in the comparison.
  EXPECT_FALSE(jump == other.states->Handler(&AnimationManager::Jump));
  EXPECT_FALSE(jump == tr::AnimationHandle());
}

TEST(AnimationStates, AJumpLongerThanTheFlightStaysInJumpThenPassesJumpLoopToRun) {
  RunScene scene;
  // A take-off clip of 2 s: the runner lands long before it passes 0.95.
  const plat::AnimationClip& slow = scene.engine.assets().add<plat::AnimationClip>(
      "SlowJump", plat::AnimationClip{"SlowJump", 2, plat::WrapMode::ClampForever});
  scene.clips->clips.push_back(&slow);
  scene.states->jumpUp.animation = &slow;
  scene.StartRun();
  scene.Tap(plat::Key::W);
  // Sixty frames are about 1 s, half of the 2 s clip, so the runner is down again while the
  // progress is far below 0.95.
  scene.Step(60);
  ASSERT_TRUE(scene.body->isGrounded());
  EXPECT_EQ(scene.State(), "Jump");
  std::vector<std::string> seen;
  // The clip passes 0.95 at 1.9 s, near frame 114. These 80 frames reach past it, and the limit
  // ends the loop if Run never comes.
  for (int i = 0; i < 80 && scene.State() != "Run"; ++i) {
    scene.Step();
    // Only changes are recorded, so the check is on the order of states and not on how many frames
    // each one lasts.
    if (seen.empty() || seen.back() != scene.State()) seen.push_back(scene.State());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Jump", "JumpLoop", "Run"}));
}

TEST(AnimationStates, TheSecondJumpPlaysTheRollClipWithoutTheRollFlag) {
  RunScene scene;
  scene.StartRun();
  scene.runner->JumpDouble(10);
  scene.Tap(plat::Key::W);
  scene.Step(3);
  scene.Tap(plat::Key::W);
  ASSERT_EQ(scene.State(), "JumpSecond");
  scene.Step();
  EXPECT_TRUE(scene.clips->isPlaying("Roll"));
  EXPECT_FALSE(scene.runner->isRoll);
}

TEST(AnimationStates, DeadNeverChangesByItself) {
  RunScene scene;
  scene.StartRun();
  scene.states->Install(&AnimationManager::Dead);
  // Stopping the runner's routines keeps any of them from installing another state, so the 300
  // frames try the Dead state alone.
  scene.runner->stopAllRoutines();
  scene.Step(300);
  EXPECT_EQ(scene.State(), "Dead");
  EXPECT_TRUE(scene.clips->isPlaying("Dead"));
}

TEST(AnimationStates, LeavingTheGroundWithoutAJumpShowsTheAirLoop) {
  RunScene scene;
  scene.StartRun();
  // Only the height changes, as the current z is kept and no key is tapped. The air loop must
  // therefore come from lost ground contact.
  scene.runnerObject->setPosition(plat::Vec3(0, 3, scene.Z()));
  scene.Step(2);
  EXPECT_EQ(scene.State(), "JumpLoop");
  scene.Step(60);
  EXPECT_EQ(scene.State(), "Run");
}

}  // namespace
