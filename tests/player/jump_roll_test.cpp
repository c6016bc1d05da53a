// Jump, double jump, fast fall and roll of the runner, with their sounds and animation states.
#include <gtest/gtest.h>

#include "support/run_scene.h"

namespace {

using plat::Key;
using run_scene::kDt;
using run_scene::kGravity;
using run_scene::kJumpValue;
using run_scene::RunScene;

// The jump speed is set before gravity is applied in the same frame, so the speed seen after the
// tap is already one frame of gravity lower.
TEST(Jump, UpOnTheGroundGivesJumpValueLessOneFrameOfGravity) {
  RunScene scene;
  scene.StartRun();
  ASSERT_TRUE(scene.body->isGrounded());
  scene.ClearEvents();
  scene.Tap(Key::W);
  EXPECT_FLOAT_EQ(scene.runner->moveDir.y, kJumpValue - kGravity * kDt);
  EXPECT_EQ(scene.State(), "Jump");
  EXPECT_EQ(scene.Sounds("Jump"), 1);
  EXPECT_FALSE(scene.runner->jumpSecond);
}

TEST(Jump, TheRunnerLandsAgainAndRunsThroughTheAirLoop) {
  RunScene scene;
  scene.StartRun();
  scene.Tap(Key::W);
  float highest = 0;
  int airborne = 0;
  bool sawLoop = false;
  // The airborne == 0 test forces at least one step before landing is checked. The limit of 120
  // frames ends the loop if the runner never comes down.
  for (int i = 0; i < 120 && (airborne == 0 || !scene.body->isGrounded()); ++i) {
    scene.Step();
    highest = std::max(highest, scene.Y());
    sawLoop = sawLoop || scene.State() == "JumpLoop";
    ++airborne;
  }
  EXPECT_TRUE(scene.body->isGrounded());
  // Height v * v / (2g) and flight time 2v / g are the exact results for a throw. The margins
  // allow for motion in whole frames; 0.05 s is three of them.
  EXPECT_NEAR(highest, kJumpValue * kJumpValue / (2 * kGravity), 0.15f);
  EXPECT_NEAR(airborne * kDt, 2 * kJumpValue / kGravity, 0.05f);
  EXPECT_TRUE(sawLoop);
  scene.Step(2);
  EXPECT_EQ(scene.State(), "Run");
}

TEST(Jump, SecondJumpOnlyWhenArmedByAGroundJumpDuringDoubleJump) {
  RunScene scene;
  scene.StartRun();
  // Without the power-up a second Up in the air does nothing.
  scene.Tap(Key::W);
  scene.Step(5);
  float before = scene.runner->moveDir.y;
  scene.Tap(Key::W);
  // Only one more frame of gravity has acted, so the ignored command left the speed alone.
  EXPECT_FLOAT_EQ(scene.runner->moveDir.y, before - kGravity * kDt);
  scene.Step(60);
  ASSERT_TRUE(scene.body->isGrounded());

  scene.runner->JumpDouble(10);
  scene.ClearEvents();
  scene.Tap(Key::W);
  EXPECT_TRUE(scene.runner->jumpSecond);
  scene.Step(5);
  before = scene.runner->moveDir.y;
  scene.Tap(Key::W);
  // The second jump adds 1.15 times the jump value to the current speed and does not replace it,
  // so its height depends on when it is pressed.
  EXPECT_FLOAT_EQ(scene.runner->moveDir.y, before + kJumpValue * 1.15f - kGravity * kDt);
  EXPECT_EQ(scene.State(), "JumpSecond");
  EXPECT_FALSE(scene.runner->jumpSecond);
  // The second jump plays no sound of its own.
  EXPECT_EQ(scene.Sounds("Jump"), 1);
}

TEST(Jump, AnUnusedSecondJumpStaysArmedAfterLandingAndAfterThePowerUp) {
  RunScene scene;
  scene.StartRun();
  // Half a second is 30 frames; the 90 frames stepped below outlast both the effect and the jump.
  scene.runner->JumpDouble(0.5f);
  scene.Tap(Key::W);
  scene.Step(90);
  ASSERT_TRUE(scene.body->isGrounded());
  ASSERT_FALSE(scene.runner->isDoubleJump);
  EXPECT_TRUE(scene.runner->jumpSecond);
  scene.Tap(Key::W);
  scene.Step(5);
  const float before = scene.runner->moveDir.y;
  // The power-up is over, but the flag armed by the earlier jump still allows this second one.
  scene.Tap(Key::W);
  EXPECT_FLOAT_EQ(scene.runner->moveDir.y, before + kJumpValue * 1.15f - kGravity * kDt);
}

TEST(Roll, DownInTheAirFallsFastAndShowsTheRoll) {
  RunScene scene;
  scene.StartRun();
  scene.Tap(Key::W);
  scene.Step(3);
  const float before = scene.runner->moveDir.y;
  scene.ClearEvents();
  scene.Tap(Key::S);
  // The fall is added to the current speed. As that is below one jump value after three frames of
  // gravity, the runner ends up moving down at more than two jump values.
  EXPECT_FLOAT_EQ(scene.runner->moveDir.y, before - 3 * kJumpValue - kGravity * kDt);
  EXPECT_EQ(scene.State(), "Roll");
  EXPECT_EQ(scene.Sounds("Roll"), 1);
}

TEST(Roll, DownOnTheGroundRollsWithoutChangingTheMotion) {
  RunScene scene;
  scene.StartRun();
  const float y = scene.Y();
  scene.ClearEvents();
  scene.Tap(Key::S);
  EXPECT_EQ(scene.State(), "Roll");
  EXPECT_EQ(scene.Sounds("Roll"), 1);
  // This is what a single frame of gravity gives from rest; the fast fall of the airborne case is
  // not applied.
  EXPECT_FLOAT_EQ(scene.runner->moveDir.y, -kGravity * kDt);
  EXPECT_NEAR(scene.Y(), y, 1e-4);
  EXPECT_TRUE(scene.body->isGrounded());
}

TEST(Roll, TheRollFlagHoldsForTheClipAndClearsWhenItHandsOverToRun) {
  RunScene scene;
  scene.StartRun();
  scene.Tap(Key::S);
  // The 0.6 s roll clip passes 0.95 after 35 frames of play (0.583 s > 0.57 s).
  int flagged = 0;
  while (scene.State() == "Roll" && flagged < 100) {
    scene.Step();
    if (scene.runner->isRoll) ++flagged;
  }
  EXPECT_EQ(scene.State(), "Run");
  EXPECT_FALSE(scene.runner->isRoll);
  // Counting starts after the tap's own frame, so the range leaves room for a frame or two around
  // the 35 of the clip.
  EXPECT_GE(flagged, 33);
  EXPECT_LE(flagged, 35);
}

// The flag is cleared when the roll clip hands over to Run. A jump replaces the clip before that,
// so the flag stays set through landing and running until Reset clears it.
TEST(Roll, ARollCutShortByAJumpLeavesTheFlagSet) {
  RunScene scene;
  scene.StartRun();
  scene.Tap(Key::S);
  scene.Step(5);
  ASSERT_TRUE(scene.runner->isRoll);
  scene.Tap(Key::W);
  scene.Step(60);
  EXPECT_EQ(scene.State(), "Run");
  EXPECT_TRUE(scene.runner->isRoll);
  scene.run->Reset();
  EXPECT_FALSE(scene.runner->isRoll);
}

}  // namespace
