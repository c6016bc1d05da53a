// The run state: its start, pause and resume, the distance helper, and the two run-wide
// transitions, a fresh run (Reset) and a continuation after death (Revival).
#include <gtest/gtest.h>

#include "support/run_scene.h"

namespace {

using run_scene::RunScene;

TEST(GameAttribute, StartTakesTheStarterValuesAndSurvivesSceneLoads) {
  RunScene scene(false);
  scene.run->starterSpeed = 7;
  scene.run->starterLife = 2;
  // Coins are set before the first frame, so the 0 read afterwards shows that the start overwrites
  // the count and does not merely leave a default.
  scene.run->coin = 9;
  scene.Step();
  EXPECT_EQ(tr::GameAttribute::gameAttribute.get(), scene.run);
  EXPECT_TRUE(scene.run->object().keepAcrossLoads());
  EXPECT_TRUE(scene.run->isPlaying);
  EXPECT_FLOAT_EQ(scene.run->speed, 7);
  EXPECT_FLOAT_EQ(scene.run->life, 2);
  EXPECT_FLOAT_EQ(scene.run->coin, 0);
}

TEST(GameAttribute, PauseFalseAndResumeDoTheSame) {
  RunScene scene(false);
  scene.Step();
  // The run is paused again before Resume, so both ways of ending a pause start from a paused
  // state.
  scene.run->Pause(true);
  EXPECT_TRUE(scene.run->pause);
  scene.run->Pause(false);
  EXPECT_FALSE(scene.run->pause);
  scene.run->Pause(true);
  scene.run->Resume();
  EXPECT_FALSE(scene.run->pause);
}

TEST(GameAttribute, CountDistanceUsesTheSmoothedFrameTime) {
  RunScene scene(false);
  scene.engine.step(0.02f);
  // The distance is cleared after the frame, so only the direct call counts: 2 times the frame
  // time of 0.02 gives 0.04.
  scene.run->distance = 0;
  scene.run->CountDistance(2);
  EXPECT_FLOAT_EQ(scene.run->distance, 0.04f);
}

// A run in the middle of things: distance, coins, a multiplier, a revival, a power-up.
void Dirty(RunScene& scene) {
  // The values differ from those of a fresh run, so a field that a transition forgets to set shows
  // up. The runner must already exist, since its magnet is started and its lane changed here.
  scene.run->distance = 345.5f;
  scene.run->coin = 12.7f;
  scene.run->multiplyValue = 3;
  scene.run->revivalCount = 2;
  scene.run->speed = 14;
  scene.run->life = 0;
  scene.run->pause = true;
  scene.run->ageless = true;
  scene.run->deleyDetect = true;
  scene.run->isPlaying = false;
  scene.runner->Magnet(10);
  scene.runner->positionStand = tr::Position::Left;
}

TEST(GameAttribute, ResetStartsAFreshRunKeepingTheMultiplier) {
  RunScene scene;
  scene.run->starterLife = 3;
  scene.StartRun();
  Dirty(scene);
  scene.run->Reset();
  EXPECT_FLOAT_EQ(scene.run->distance, 0);
  EXPECT_FLOAT_EQ(scene.run->coin, 0);
  EXPECT_EQ(scene.run->revivalCount, 0);
  // Dirty left the speed at 14, so this tells a restored starter speed from a kept one.
  EXPECT_FLOAT_EQ(scene.run->speed, scene.run->starterSpeed);
  EXPECT_FLOAT_EQ(scene.run->life, 3);
  EXPECT_FLOAT_EQ(scene.run->multiplyValue, 3);
  EXPECT_TRUE(scene.run->isPlaying);
  // Dirty set all three flags, and one left true fails the joined check.
  EXPECT_FALSE(scene.run->pause || scene.run->ageless || scene.run->deleyDetect);
  EXPECT_EQ(scene.runner->positionStand, tr::Position::Middle);
  // Placed at z = -5; the new action loop's first step has run one frame of motion already.
  EXPECT_NEAR(scene.Z(), -5 + scene.run->speed * run_scene::kDt, 1e-4);
  EXPECT_FALSE(scene.magnet->activeSelf());
  EXPECT_EQ(scene.runner->timeMagnet, 0);
  EXPECT_EQ(scene.State(), "Run");
}

TEST(GameAttribute, RevivalKeepsDistanceAndCoinsWithLifeOneAndTheRampSpeed) {
  struct Case {
    int steps;
    float speed;
  };
  // The speed is worked out from the ramp steps, not taken from the 14 that Dirty set. At 0.5 a
  // step, 4 steps from a start speed of 5 give 5 + 2 = 7; 40 steps would give 25, which the
  // maximum holds at 20.
  for (const Case& c : {Case{4, 7}, Case{40, 20}}) {
    RunScene scene;
    tr::GameController* director = &scene.AddDirector();
    // A starter life other than 1 lets the check below tell a revival's single life from the full
    // life a reset gives.
    scene.run->starterLife = 3;
    scene.StartRun();
    Dirty(scene);
    director->countAddSpeed = c.steps;
    director->distanceCheck = 120;
    scene.run->Revival();
    EXPECT_FLOAT_EQ(scene.run->speed, c.speed);
    EXPECT_FLOAT_EQ(scene.run->life, 1);
    EXPECT_FLOAT_EQ(scene.run->distance, 345.5f);
    EXPECT_FLOAT_EQ(scene.run->coin, 12.7f);
    EXPECT_FLOAT_EQ(scene.run->multiplyValue, 3);
    // Dirty left the count at 2 and a revival adds one, where Reset sets it back to 0.
    EXPECT_EQ(scene.run->revivalCount, 3);
    EXPECT_TRUE(scene.run->isPlaying);
    EXPECT_FALSE(scene.run->pause || scene.run->ageless || scene.run->deleyDetect);
    // The step count and the partly filled stretch stay as they were, so the ramp goes on from the
    // same point after the revival.
    EXPECT_EQ(director->countAddSpeed, c.steps);
    EXPECT_FLOAT_EQ(director->distanceCheck, 120);
    EXPECT_NEAR(scene.Z(), -5 + c.speed * run_scene::kDt, 1e-4);
    EXPECT_EQ(scene.runner->timeMagnet, 0);
  }
}

TEST(GameAttribute, RevivalsCountUpAndTheRunnerRunsAgain) {
  RunScene scene;
  scene.StartRun();
  for (int i = 0; i < 3; ++i) {
    scene.run->life = 0;
    // Five frames with no life let the death play out before the revival, and the five after it
    // let the new action loop run.
    scene.Step(5);
    scene.run->Revival();
    scene.Step(5);
    EXPECT_EQ(scene.State(), "Run");
  }
  EXPECT_EQ(scene.run->revivalCount, 3);
  // After three revivals there must still be a single action loop. A revival that started one
  // without ending the last would leave several of them driving the same runner.
  EXPECT_EQ(scene.runner->runningRoutines("UpdateAction"), 1);
}

TEST(GameAttribute, ResetPutsTheCameraBackToItsStartPose) {
  RunScene scene;
  scene.StartRun();
  scene.camera->object().setPosition(plat::Vec3(3, 9, 40));
  // The camera is moved away and set shaking, so Reset has both a pose and a shake to undo. No
  // frame runs before the checks, so Reset itself must do it.
  scene.camera->ActiveShake();
  scene.run->Reset();
  EXPECT_FALSE(scene.camera->shaking());
  const plat::Vec3 p = scene.camera->object().position();
  EXPECT_FLOAT_EQ(p.x, 0);
  EXPECT_FLOAT_EQ(p.y, scene.camera->height);
  EXPECT_FLOAT_EQ(p.z, scene.camera->distance);
}

}  // namespace

namespace {

TEST(GameAttribute, AfterTheRunnerIsDestroyedItsInstanceReadsNoneAndTheRunGoesOnSafely) {
  RunScene scene;
  tr::GameController& director = scene.AddDirector();
  scene.StartRun();
  // The magnet is running when the runner is destroyed, so the frames that follow also cover a
  // power-up cut off midway.
  scene.runner->Magnet(5);
  scene.Step(5);
  scene.engine.scene().destroy(*scene.runnerObject);
  // Both references must read as none directly after the destruction, before any further frame.
  EXPECT_FALSE(tr::Controller::instace);
  EXPECT_FALSE(scene.camera->target);
  scene.Step(60);
  scene.run->Reset();
  scene.run->Revival();
  scene.camera->ActiveShake();
  scene.Step(30);
  // Through 90 frames without a runner, and through Reset and Revival, the ramp takes no step, and
  // no call brings a runner back.
  EXPECT_EQ(director.countAddSpeed, 0);
  EXPECT_FALSE(tr::Controller::instace);
}

}  // namespace
