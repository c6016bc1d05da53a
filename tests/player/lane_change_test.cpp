// Lane changes of the runner: one lane per command, timing, the thresholds of reaching a lane,
// and the turn animations and sounds that go with them.
#include <gtest/gtest.h>

#include "support/run_scene.h"

namespace {

using plat::Key;
using run_scene::RunScene;
using tr::Position;

TEST(LaneChange, DPressReachesTheRightLaneAfterEighteenFramesAndSettles) {
  RunScene scene;
  scene.StartRun();
  ASSERT_NEAR(scene.X(), 0, 1e-6);
  scene.Tap(Key::D);
  // The frame of the command still follows the old target.
  EXPECT_EQ(scene.runner->positionStand, Position::Right);
  EXPECT_NEAR(scene.X(), 0, 1e-6);
  // 1.8 units at 6 units/s: 18 frames of 1/60 s.
  scene.Step(17);
  // 17 frames of 0.1 units make 1.7, one step short of the lane.
  EXPECT_LT(scene.X(), 1.8f);
  EXPECT_GT(scene.X(), 1.65f);
  scene.Step();
  // The upper margin allows the runner to overshoot by about one 0.1 step before it settles.
  EXPECT_NEAR(scene.X(), 1.8f, 0.11f);
  EXPECT_GE(scene.X(), 1.79f);
  scene.Step(60);
  EXPECT_NEAR(scene.X(), 1.8f, 0.001f);
  EXPECT_EQ(scene.Sounds("Step"), 1);
}

TEST(LaneChange, HoldingAKeyMovesOneLaneOnly) {
  RunScene scene;
  scene.StartRun();
  scene.engine.input().pressKey(Key::A);
  scene.Step(90);
  EXPECT_EQ(scene.runner->positionStand, Position::Left);
  EXPECT_NEAR(scene.X(), -1.8f, 0.01f);
  EXPECT_EQ(scene.Sounds("Step"), 1);
}

// One command given in a settled lane. Where from and to are equal the command points off the
// road, and no step sound is expected.
struct LaneStep {
  Position from;
  Key key;
  Position to;
  bool sound;
};

class LaneTable : public ::testing::TestWithParam<LaneStep> {};

TEST_P(LaneTable, OneStepPerCommandAndNoneTowardsTheEdge) {
  const LaneStep& c = GetParam();
  RunScene scene;
  scene.StartRun();
  // The starting lane is reached by a real command from the middle. 60 frames are well over the 18
  // a change takes, and the events are cleared afterwards so that this first step's sound is not
  // counted.
  if (c.from != Position::Middle) {
    scene.Tap(c.from == Position::Left ? Key::A : Key::D);
    scene.Step(60);
  }
  ASSERT_EQ(scene.runner->positionStand, c.from);
  scene.ClearEvents();
  scene.Tap(c.key);
  EXPECT_EQ(scene.runner->positionStand, c.to);
  EXPECT_EQ(scene.Sounds("Step"), c.sound ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Lanes, LaneTable,
    ::testing::Values(LaneStep{Position::Middle, Key::A, Position::Left, true},
                      LaneStep{Position::Middle, Key::D, Position::Right, true},
                      LaneStep{Position::Left, Key::D, Position::Middle, true},
                      LaneStep{Position::Right, Key::A, Position::Middle, true},
                      LaneStep{Position::Left, Key::A, Position::Left, false},
                      LaneStep{Position::Right, Key::D, Position::Right, false}));

TEST(LaneChange, GroundedTurnShowsTheTurnClipFromItsStartThenRuns) {
  RunScene scene;
  scene.StartRun();
  ASSERT_EQ(scene.State(), "Run");
  scene.Tap(Key::A);
  EXPECT_EQ(scene.State(), "TurnLeft");
  scene.Step();
  EXPECT_TRUE(scene.clips->isPlaying("TurnLeft"));
  // The 0.3 s clip passes 0.95 of its length after 18 frames and hands over to Run.
  scene.Step(16);
  EXPECT_EQ(scene.State(), "TurnLeft");
  scene.Step(2);
  EXPECT_EQ(scene.State(), "Run");
}

// The lane and its sound do not depend on the ground, but the turn clip does, so the jump's
// animation is not replaced in mid-air.
TEST(LaneChange, InTheAirTheLaneChangesWithTheStepSoundButNoTurnClip) {
  RunScene scene;
  scene.StartRun();
  scene.Tap(Key::W);
  scene.Step(3);
  ASSERT_FALSE(scene.body->isGrounded());
  scene.ClearEvents();
  scene.Tap(Key::D);
  EXPECT_EQ(scene.runner->positionStand, Position::Right);
  EXPECT_EQ(scene.Sounds("Step"), 1);
  EXPECT_NE(scene.State(), "TurnRight");
}

TEST(LaneChange, TheMiddleLaneCountsAsReachedWithinFiveHundredthsOfTheCentre) {
  RunScene scene;
  scene.StartRun();
  struct Case {
    float x;
    float expectedDirection;
  };
  // Inside the band the steering is zero; outside it the runner steers at the full 6 units/s
  // towards the centre, so the sign is opposite to that of x.
  const Case cases[] = {{0.049f, 0}, {-0.049f, 0}, {0.06f, -6}, {-0.06f, 6}};
  for (const Case& c : cases) {
    scene.runner->positionStand = Position::Middle;
    scene.runnerObject->setPosition(plat::Vec3(c.x, scene.Y(), scene.Z()));
    // The cases share one scene. Clearing the direction makes sure that the value checked was set
    // by this frame and not left by the case before.
    scene.runner->direction = plat::Vec3(0);
    scene.Step();
    EXPECT_FLOAT_EQ(scene.runner->direction.x, c.expectedDirection) << "x = " << c.x;
  }
}

TEST(LaneChange, OuterLanesCountAsReachedAtTheirCentre) {
  RunScene scene;
  scene.StartRun();
  struct Case {
    Position lane;
    float x;
    float expectedDirection;
  };
  // There is no band here as there is for the middle lane: 0.01 short of the centre the runner
  // still steers outwards at full speed, and it stops steering at 1.8 itself.
  const Case cases[] = {{Position::Left, -1.79f, -6},
                        {Position::Left, -1.8f, 0},
                        {Position::Right, 1.79f, 6},
                        {Position::Right, 1.8f, 0}};
  for (const Case& c : cases) {
    scene.runner->positionStand = c.lane;
    scene.runnerObject->setPosition(plat::Vec3(c.x, scene.Y(), scene.Z()));
    scene.runner->direction = plat::Vec3(0);
    scene.Step();
    EXPECT_FLOAT_EQ(scene.runner->direction.x, c.expectedDirection) << "x = " << c.x;
  }
}

}  // namespace

namespace {

// Every frame time the fronts allow: the middle lane is reached and held exactly, also where a
// frame's steering step is longer than the middle lane's tolerance band is wide.
class MiddleLaneAtFrameTime : public ::testing::TestWithParam<float> {};

TEST_P(MiddleLaneAtFrameTime, FromEitherOuterLaneTheRunnerSettlesOnTheCentre) {
  const float dt = GetParam();
  for (const Key towardsMiddle : {Key::D, Key::A}) {
    RunScene scene;
    scene.StartRun();
    // The runner is put straight into the outer lane, so the key pressed below is its first
    // command and leads to the middle.
    scene.runner->positionStand = towardsMiddle == Key::D ? Position::Left : Position::Right;
    const float outer = towardsMiddle == Key::D ? -1.8f : 1.8f;
    scene.runnerObject->setPosition(plat::Vec3(outer, scene.Y(), scene.Z()));
    scene.engine.input().pressKey(towardsMiddle);
    // The command frame also lasts dt, so no frame after StartRun has a different length.
    scene.engine.step(dt);
    scene.engine.input().releaseKey(towardsMiddle);
    ASSERT_EQ(scene.runner->positionStand, Position::Middle);
    // Two seconds' worth of frames, about 80 at 0.025 s, where crossing one lane takes only 0.3 s.
    const int frames = static_cast<int>(2 / dt);
    for (int f = 0; f < frames; ++f)
      scene.engine.step(dt);
    EXPECT_NEAR(scene.X(), 0, 1e-3) << "dt " << dt << " from x = " << outer;
    // Being near the centre is not enough: steering must have stopped too, or the next frame would
    // carry the runner out again.
    EXPECT_EQ(scene.runner->direction.x, 0) << "dt " << dt << " from x = " << outer;
    // Held there: no swing from side to side.
    for (int f = 0; f < 10; ++f) {
      scene.engine.step(dt);
      EXPECT_NEAR(scene.X(), 0, 1e-3) << "dt " << dt << ", frame " << f << " after settling";
    }
  }
}

// At 0.035 s a full step is 0.21 units. Eight of them from 1.8 leave 0.12, and a ninth would end
// 0.09 beyond the centre, outside the 0.05 band, so steering by full steps alone would swing back
// and forth. At 0.1 s a step is 0.6, six times the width of the band.
INSTANTIATE_TEST_SUITE_P(FrameTimes, MiddleLaneAtFrameTime,
                         ::testing::Values(1.0f / 60, 0.025f, 1.0f / 30, 0.035f, 0.04f, 0.05f,
                                           0.1f),
                         [](const ::testing::TestParamInfo<float>& info) {
                           // Test names may hold only letters, digits and underscores and must
                           // differ, so the time is rounded to whole milliseconds: 1/60 s becomes
                           // Ms17 and 1/30 s becomes Ms33.
                           return "Ms" + std::to_string(static_cast<int>(info.param * 1000 + 0.5f));
                         });

}  // namespace
