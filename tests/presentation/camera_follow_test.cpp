// The chase camera: its settled pose, the forward lock, the hold before the start line, the
// shake and the reset.
#include <gtest/gtest.h>

#include "support/run_scene.h"

namespace {

using plat::Vec3;
using run_scene::kDt;
using run_scene::RunScene;

// A camera following a target that the test places by hand (no runner motion).
struct CameraScene {
  RunScene scene{false};
  plat::Object& target = scene.engine.scene().createObject("Target");
  // Members are initialised in the order they are declared, so the scene must stay above the
  // target and this reference, which are both taken from it.
  tr::CameraFollow& camera = *scene.camera;
  CameraScene() {
    camera.target = &target;
    scene.Step();
  }
  Vec3 At() const { return camera.object().position(); }
};

TEST(CameraFollow, SettlesBehindAndAboveTheRunnerWithItsPitch) {
  CameraScene c;
  c.target.setPosition(Vec3(0, 0, 10));
  // The easing only approaches its goal, so 600 frames (10 s) are given to bring the rest within
  // the tolerance. The goal is 2.5 above the target and 4 behind it: z = 10 - 4 = 6.
  c.scene.Step(600);
  EXPECT_NEAR(c.At().x, 0, 1e-4);
  EXPECT_NEAR(c.At().y, 2.5f, 1e-4);
  EXPECT_NEAR(c.At().z, 6, 1e-4);
  EXPECT_NEAR(c.camera.object().eulerAngles().x, 15, 1e-2);
}

TEST(CameraFollow, TheForwardDistanceIsLockedAtSpeedOneOrMoreAndTrailsBelow) {
  struct Case {
    float speed;
    float fractionLeft;  // of the gap after one frame
  };
  // One frame closes a share of the gap equal to the speed, capped at 1. Speed 0.25 leaves 0.75 of
  // it, while 1 and 5 both leave nothing.
  for (const Case& k : {Case{5, 0}, Case{1, 0}, Case{0.25f, 0.75f}}) {
    CameraScene c;
    c.scene.run->speed = k.speed;
    c.target.setPosition(Vec3(0, 0, 10));
    c.scene.Step(300);
    c.target.setPosition(Vec3(0, 0, 14));
    // The gap is measured instead of assumed. A camera settled at z = 6 has 14 - 4 - 6 = 4 to go,
    // and at speed 0.25 one frame leaves 3.
    const float gap = 14 - 4 - c.At().z;
    c.scene.Step();
    EXPECT_NEAR(14 - 4 - c.At().z, gap * k.fractionLeft, 1e-3) << k.speed;
  }
}

TEST(CameraFollow, SidewaysAndUpwardsItEasesAtFiveTimesTheFrame) {
  CameraScene c;
  c.target.setPosition(Vec3(0, 0, 10));
  c.scene.Step(600);
  c.target.setPosition(Vec3(1.8f, 1, 10));
  c.scene.Step();
  // One frame covers 5 * kDt of the way: with 60 frames a second that is 1.8 * 5 / 60 = 0.15
  // sideways and 5 / 60 = 0.083 upwards.
  EXPECT_NEAR(c.At().x, 1.8f * 5 * kDt, 1e-4);
  EXPECT_NEAR(c.At().y, 2.5f + 1 * 5 * kDt, 1e-4);
}

TEST(CameraFollow, BeforeTheStartLineItHoldsTheStartPoseOnceTheWorldIsBuilt) {
  CameraScene c;
  c.scene.world->loadingComplete = false;
  // A pose far from any the camera would choose shows that it is left untouched while the world is
  // unfinished.
  c.camera.object().setPosition(Vec3(3, 7, 50));
  c.camera.object().setEulerAngles(Vec3(40, 0, 0));
  c.target.setPosition(Vec3(0, 0, -5));
  c.scene.Step(30);
  EXPECT_EQ(c.At(), Vec3(3, 7, 50));
  c.scene.world->loadingComplete = true;
  c.scene.Step();
  // The target's z of -5 does not enter the start pose. Depth and pitch are right after one frame,
  // while x and y ease in and are checked only after 600 more.
  EXPECT_FLOAT_EQ(c.At().z, c.camera.distance);
  EXPECT_NEAR(c.camera.object().eulerAngles().x, 15, 1e-3);
  c.scene.Step(600);
  EXPECT_NEAR(c.At().x, 0, 1e-3);
  EXPECT_NEAR(c.At().y, c.camera.height, 1e-3);
}

TEST(CameraFollow, WithoutATargetNothingMoves) {
  RunScene scene(false);
  scene.camera->object().setPosition(Vec3(1, 2, 3));
  scene.Step(30);
  EXPECT_EQ(scene.camera->object().position(), Vec3(1, 2, 3));
}

TEST(CameraFollow, AShakeLastsUntilTheSmoothedFramesPassAFifthOfASecondAndRestoresX) {
  CameraScene c;
  c.target.setPosition(Vec3(0.6f, 0, 10));
  c.scene.Step(600);
  const float followX = c.At().x;
  // The number of frames whose smoothed times add up past 0.2 s, counted as the routine does.
  int expected = 0;
  // Twelve frames of 1/60 s land right on 0.2, where float rounding decides whether one more fits.
  // Adding up in the same way gives the same answer as the routine.
  for (float count = 0; count <= 0.2f; count += kDt)
    ++expected;
  c.camera.ActiveShake();
  int frames = 1;  // the first step runs at once
  bool moved = false;
  // The cap of 100 frames keeps a shake that never ends from hanging the test.
  while (c.camera.shaking() && frames < 100) {
    moved = moved || c.At().x != followX;
    c.scene.Step();
    ++frames;
  }
  EXPECT_TRUE(moved);
  // The first shake step runs inside ActiveShake, and one last frame is needed to find the time
  // used up, hence one more than the counted steps.
  EXPECT_EQ(frames, expected + 1);
  EXPECT_FLOAT_EQ(c.At().x, followX);
  EXPECT_FLOAT_EQ(c.At().y, 2.5f);
  EXPECT_FLOAT_EQ(c.At().z, 6);
}

TEST(CameraFollow, ResetClearsTheShakeAndPutsTheCameraAtItsStart) {
  CameraScene c;
  c.target.setPosition(Vec3(1, 0, 30));
  c.scene.Step(60);
  c.camera.ActiveShake();
  // No frame is stepped after Reset, so the pose and the end of the shake must take effect within
  // the call.
  c.camera.Reset();
  EXPECT_FALSE(c.camera.shaking());
  EXPECT_EQ(c.At(), Vec3(0, c.camera.height, c.camera.distance));
  EXPECT_NEAR(c.camera.object().eulerAngles().x, 15, 1e-3);
}

}  // namespace
