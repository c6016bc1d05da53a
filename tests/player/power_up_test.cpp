// The timed power-up effects on the runner: durations restarted (never added), the sprint's end
// speed, timers that run while paused, and the reset that ends them all.
#include <gtest/gtest.h>

#include <functional>

#include "support/run_scene.h"

namespace {

using run_scene::kDt;
using run_scene::RunScene;

struct PowerUp {
  const char* routine;
  std::function<void(tr::Controller&, float)> pick;
  std::function<bool(RunScene&)> active;
  std::function<float(tr::Controller&)> timer;
};

const PowerUp kPowerUps[] = {
    {"CancleMagnet", [](tr::Controller& c, float t) { c.Magnet(t); },
     [](RunScene& s) { return s.magnet->activeSelf(); },
     [](tr::Controller& c) { return c.timeMagnet; }},
    {"CancleJumpDouble", [](tr::Controller& c, float t) { c.JumpDouble(t); },
     [](RunScene& s) { return s.runner->isDoubleJump; },
     [](tr::Controller& c) { return c.timeJump; }},
    {"CancleMultiply", [](tr::Controller& c, float t) { c.Multiply(t); },
     [](RunScene& s) { return s.runner->isMultiply; },
     [](tr::Controller& c) { return c.timeMultiply; }},
    {"CancelSprint", [](tr::Controller& c, float t) { c.Sprint(12, t); },
     [](RunScene& s) { return s.runner->timeSprint > 0; },
     [](tr::Controller& c) { return c.timeSprint; }},
};

class PowerUps : public ::testing::TestWithParam<PowerUp> {};

TEST_P(PowerUps, ASecondPickupRestartsTheTimerInsteadOfAddingToIt) {
  const PowerUp& p = GetParam();
  RunScene scene;
  scene.StartRun();
  p.pick(*scene.runner, 10);
  EXPECT_TRUE(p.active(scene));
  // The end routine's first step counts the pickup's own frame at once.
  EXPECT_FLOAT_EQ(p.timer(*scene.runner), 10 - kDt);
  scene.Step(4 * 60);
  p.pick(*scene.runner, 10);
  EXPECT_EQ(scene.runner->runningRoutines(p.routine), 1);
  EXPECT_FLOAT_EQ(p.timer(*scene.runner), 10 - kDt);
  // 14 s after the first pickup, give or take a frame.
  scene.Step(10 * 60 - 2);
  EXPECT_TRUE(p.active(scene));
  scene.Step(3);
  EXPECT_FALSE(p.active(scene));
  EXPECT_EQ(scene.runner->runningRoutines(p.routine), 0);
}

TEST_P(PowerUps, AZeroDurationEndsWithinThePickupsFrame) {
  const PowerUp& p = GetParam();
  RunScene scene;
  scene.StartRun();
  p.pick(*scene.runner, 0);
  EXPECT_FALSE(p.active(scene));
  EXPECT_EQ(scene.runner->runningRoutines(p.routine), 0);
}

TEST_P(PowerUps, TimersRunDownWhilePaused) {
  const PowerUp& p = GetParam();
  RunScene scene;
  scene.StartRun();
  p.pick(*scene.runner, 6);
  scene.run->Pause(true);
  scene.Step(5 * 60);
  scene.run->Pause(false);
  EXPECT_NEAR(p.timer(*scene.runner), 1, 2 * kDt);
  EXPECT_TRUE(p.active(scene));
}

TEST_P(PowerUps, AResetEndsEveryEffectWithoutItsEndStep) {
  const PowerUp& p = GetParam();
  RunScene scene;
  scene.StartRun();
  p.pick(*scene.runner, 6);
  scene.Step(10);
  scene.run->Revival();
  EXPECT_FALSE(p.active(scene));
  EXPECT_EQ(p.timer(*scene.runner), 0);
  EXPECT_EQ(scene.runner->runningRoutines(p.routine), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PowerUps, ::testing::ValuesIn(kPowerUps),
                         [](const auto& info) { return std::string(info.param.routine); });

// A director with a given number of ramp steps made so far.
tr::GameController& Director(RunScene& scene, int steps) {
  tr::GameController& director = scene.AddDirector();
  director.countAddSpeed = steps;
  return director;
}

// Whatever speed the sprint gave, the run goes on at the speed the ramp has reached, capped at its
// top like every step of the ramp.
TEST(Sprint, EndsAtTheRampSpeedForTheRoadCovered) {
  struct Case {
    int steps;
    float speed;
  };
  for (const Case& c : {Case{2, 6}, Case{40, 20}, Case{0, 5}, Case{30, 20}, Case{29, 19.5f}}) {
    RunScene scene;
    Director(scene, c.steps);
    scene.StartRun();
    scene.runner->Sprint(30, 1);
    EXPECT_FLOAT_EQ(scene.run->speed, 30);
    scene.Step(62);
    EXPECT_FLOAT_EQ(scene.run->speed, c.speed) << c.steps;
  }
}

TEST(Sprint, ASprintDuringASprintTakesTheNewSpeed) {
  RunScene scene;
  scene.StartRun();
  scene.runner->Sprint(12, 3);
  scene.Step(30);
  scene.runner->Sprint(15, 3);
  EXPECT_FLOAT_EQ(scene.run->speed, 15);
  EXPECT_EQ(scene.runner->runningRoutines("CancelSprint"), 1);
}

}  // namespace
