// The built-in player's runner model against the real runner: the same commands, frame by frame,
// give the same lane, position and ground contact, and the roll it counts on is really there.
#include "app/runner_model.h"

#include <map>

#include <gtest/gtest.h>

#include "app/road_view.h"
#include "support/run_scene.h"

namespace app {
namespace {

using tr::DirectionInput;

plat::Key keyFor(DirectionInput command) {
  switch (command) {
    case DirectionInput::Left:
      return plat::Key::A;
    case DirectionInput::Right:
      return plat::Key::D;
    case DirectionInput::Up:
      return plat::Key::W;
    default:
      return plat::Key::S;
  }
}

TEST(RunnerModel, PredictsTheRunnerFrameByFrame) {
  run_scene::RunScene scene;
  scene.StartRun(30);
  const std::optional<RoadView> road = readRoad(20);
  ASSERT_TRUE(road);
  RunnerModel model(road->runner, 0, run_scene::kDt);
  // Lane changes on the ground and in the air, across two lanes, a jump, a fast fall, a roll on
  // the ground and a command at the road's edge.
  const std::map<int, DirectionInput> commands = {
      {5, DirectionInput::Right},  {40, DirectionInput::Up},    {48, DirectionInput::Left},
      {56, DirectionInput::Down},  {90, DirectionInput::Left},  {92, DirectionInput::Left},
      {120, DirectionInput::Left}, {140, DirectionInput::Down}, {150, DirectionInput::Right},
      {200, DirectionInput::Up},   {230, DirectionInput::Right}};
  int rollFrames = 0;
  for (int frame = 1; frame <= 260; ++frame) {
    const auto it = commands.find(frame);
    const DirectionInput command = it == commands.end() ? DirectionInput::Null : it->second;
    if (command != DirectionInput::Null) scene.engine.input().pressKey(keyFor(command));
    scene.Step();
    if (command != DirectionInput::Null) scene.engine.input().releaseKey(keyFor(command));
    model.advance(command);
    EXPECT_NEAR(model.position().x, scene.X(), 1e-3f) << "frame " << frame;
    EXPECT_NEAR(model.position().y, scene.Y(), 1e-3f) << "frame " << frame;
    EXPECT_NEAR(model.position().z, scene.Z(), 1e-3f) << "frame " << frame;
    EXPECT_EQ(model.lane(), scene.runner->positionStand) << "frame " << frame;
    EXPECT_EQ(model.grounded(), scene.body->isGrounded()) << "frame " << frame;
    if (model.rolling()) {
      ++rollFrames;
      EXPECT_TRUE(scene.runner->isRoll) << "frame " << frame;
    }
  }
  // The first roll for its half second, the second until the lane change at 150 replaced it.
  EXPECT_EQ(rollFrames, 30 + 9);
}

TEST(RunnerModel, ARollStillShowingIsCountedOnFromWhenItWasCommanded) {
  RunnerState now;
  now.rolling = true;
  now.gravity = 30;
  now.speed = 5;
  RunnerModel model(now, -10, run_scene::kDt);  // commanded ten frames before the last one
  int rolling = 0;
  for (int frame = 1; frame <= 60; ++frame) {
    model.advance(DirectionInput::Null);
    if (model.rolling()) ++rolling;
  }
  EXPECT_EQ(rolling, 30 - 10);
  EXPECT_FALSE(RunnerModel(RunnerState{}, 0, run_scene::kDt).rolling());
}

// A sprint that runs out while the plan is being tried: from then on the run goes at the ramp's
// speed, and the model moves the runner as far as the game does, frame by frame.
TEST(RunnerModel, FollowsTheRunDownToTheRampSpeedWhenASprintEnds) {
  run_scene::RunScene scene;
  tr::GameController& director = scene.AddDirector();
  director.countAddSpeed = 4;
  scene.StartRun(30);
  scene.runner->Sprint(20, 0.5f);
  scene.Step();
  const std::optional<RoadView> road = readRoad(20);
  ASSERT_TRUE(road);
  EXPECT_FLOAT_EQ(road->runner.speedAfterSprint, 7);
  RunnerModel model(road->runner, 0, run_scene::kDt);
  for (int frame = 1; frame <= 60; ++frame) {
    scene.Step();
    model.advance(DirectionInput::Null);
    EXPECT_NEAR(model.position().z, scene.Z(), 1e-3f) << "frame " << frame;
    EXPECT_EQ(model.sprinting(), scene.runner->timeSprint > 0) << "frame " << frame;
  }
  EXPECT_FLOAT_EQ(scene.run->speed, 7);
}

}  // namespace
}  // namespace app
