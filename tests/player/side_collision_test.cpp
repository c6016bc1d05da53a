// The side bounce: a side contact on the way to another lane knocks the runner back, logs "Hit",
// shakes the camera and locks input; the lockout counter adds up across knock-backs.
#include <gtest/gtest.h>

#include "support/run_scene.h"

namespace {

using run_scene::kRadius;
using run_scene::RunScene;
using tr::Position;

// Runs frames until the runner is knocked back (at most 20); true when it was.
bool StepUntilKnockedBack(RunScene& scene) {
  for (int i = 0; i < 20 && !scene.runner->checkSideCollision; ++i)
    scene.Step();
  return scene.runner->checkSideCollision;
}

// Runs frames while the input lockout holds (at most `limit`); returns how many ran.
int StepWhileLocked(RunScene& scene, int limit) {
  int frames = 0;
  for (; scene.runner->checkSideCollision && frames < limit; ++frames)
    scene.Step();
  return frames;
}

// Moves the runner (from x = `from`, heading for `lane`) into a wall that stops it at x = `stopAt`,
// then runs the frame whose side check judges that contact.
struct Bounce {
  Position lane;
  float from;
  float stopAt;
  Position expected;  // the lane after the check; the heading lane when nothing happens
  bool knocked;
};

class BounceTable : public ::testing::TestWithParam<Bounce> {};

TEST_P(BounceTable, KnockBackOnlyBeforeTheLaneIsReached) {
  const Bounce& c = GetParam();
  RunScene scene;
  scene.StartRun();
  const bool movingRight = c.stopAt > c.from;
  scene.Wall(movingRight ? c.stopAt + kRadius : c.stopAt - kRadius, movingRight, scene.Z());
  scene.runnerObject->setPosition(plat::Vec3(c.from, scene.Y(), scene.Z()));
  scene.runner->positionStand = c.lane;
  scene.engine.log().clear();
  // Steer until the wall stops the runner; the check of the next frame judges the contact.
  for (int i = 0; i < 40 && scene.runner->positionStand == c.lane; ++i)
    scene.Step();
  EXPECT_EQ(scene.runner->positionStand, c.expected);
  EXPECT_EQ(scene.runner->checkSideCollision, c.knocked);
  EXPECT_EQ(scene.engine.log().contains("Hit"), c.knocked);
  EXPECT_EQ(scene.camera->shaking(), c.knocked);
  if (c.knocked) {
    EXPECT_NEAR(scene.X(), c.stopAt, 0.02f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Thresholds, BounceTable,
    ::testing::Values(Bounce{Position::Right, 0, 1.0f, Position::Middle, true},
                      Bounce{Position::Right, 0, 1.76f, Position::Right, false},
                      Bounce{Position::Left, 0, -1.0f, Position::Middle, true},
                      Bounce{Position::Left, 0, -1.76f, Position::Left, false},
                      Bounce{Position::Middle, -1.8f, -0.5f, Position::Left, true},
                      Bounce{Position::Middle, 1.8f, 0.5f, Position::Right, true},
                      Bounce{Position::Middle, 1.8f, 0.03f, Position::Middle, false}));

TEST(SideContact, OnlyExactlySidesOrSidesAndBelowCount) {
  using plat::CollisionFlags;
  struct Case {
    CollisionFlags flags;
    bool side;
  };
  const Case cases[] = {{CollisionFlags(1), true},  {CollisionFlags(5), true},
                        {CollisionFlags(3), false}, {CollisionFlags(7), false},
                        {CollisionFlags(4), false}, {CollisionFlags(0), false},
                        {CollisionFlags(2), false}, {CollisionFlags(6), false}};
  for (const Case& c : cases)
    EXPECT_EQ(tr::Controller::IsSideContact(c.flags), c.side) << int(c.flags);
}

TEST(SideContact, ASideContactUnderACeilingIsNoKnockBack) {
  RunScene scene;
  scene.StartRun();
  // A ceiling just above the runner's head and a wall to its right: jumping while steering right
  // touches both at once (sides and above).
  plat::Object& ceiling = scene.engine.scene().createObject("Ceiling");
  ceiling.setPosition(plat::Vec3(0, run_scene::kHeight + 0.05f + 0.5f, scene.Z()));
  ceiling.addComponent<plat::BoxCollider>()->setSize(plat::Vec3(10, 1, 40));
  scene.Wall(0.5f + kRadius, true, scene.Z());
  scene.runnerObject->setPosition(plat::Vec3(0.4f, scene.Y(), scene.Z()));
  scene.runner->positionStand = Position::Right;
  scene.runner->moveDir.y = 20;
  scene.body->move(plat::Vec3(0.2f, 0.2f, 0));
  ASSERT_EQ(scene.body->collisionFlags(), plat::kCollidedSides | plat::kCollidedAbove);
  scene.runner->CheckSideCollision();
  EXPECT_EQ(scene.runner->positionStand, Position::Right);
  EXPECT_FALSE(scene.runner->checkSideCollision);
}

TEST(Lockout, EndsAfterOneSecondWhenNoLaneIsReached) {
  RunScene scene;
  scene.StartRun();
  // Knocked towards the middle but held off it by a second wall: it cannot settle.
  scene.Wall(1.0f + kRadius, true, scene.Z());
  scene.Wall(0.6f - kRadius, false, scene.Z());
  scene.runnerObject->setPosition(plat::Vec3(0.8f, scene.Y(), scene.Z()));
  scene.runner->positionStand = Position::Right;
  ASSERT_TRUE(StepUntilKnockedBack(scene));
  const int locked = StepWhileLocked(scene, 200);
  // The knock-back frame counted one frame already; the rest of a second follows.
  EXPECT_NEAR((locked + 1) * run_scene::kDt, 1.0f, 1.5f * run_scene::kDt);
  EXPECT_FLOAT_EQ(scene.runner->countDeleyInput, 0);
}

TEST(Lockout, SettlingEndsItEarlyAndTheCounterCarriesToTheNextKnockBack) {
  RunScene scene;
  scene.StartRun();
  scene.Wall(1.0f + kRadius, true, scene.Z());
  scene.runner->positionStand = Position::Right;
  ASSERT_TRUE(StepUntilKnockedBack(scene));
  // Back to the middle at 6 units/s: it settles after about 1/6 s and the lockout ends there.
  const int frames = StepWhileLocked(scene, 100);
  const float carried = scene.runner->countDeleyInput;
  EXPECT_GT(carried, 0.1f);
  EXPECT_LT(carried, 0.3f);
  EXPECT_NEAR(carried, frames * run_scene::kDt, 1.5f * run_scene::kDt);

  // A second knock-back that cannot settle ends after 1 s minus what was carried.
  scene.Wall(0.6f - kRadius, false, scene.Z());
  scene.runnerObject->setPosition(plat::Vec3(0.8f, scene.Y(), scene.Z()));
  scene.runner->positionStand = Position::Right;
  ASSERT_TRUE(StepUntilKnockedBack(scene));
  const int locked = StepWhileLocked(scene, 200);
  EXPECT_NEAR((locked + 1) * run_scene::kDt, 1.0f - carried, 1.5f * run_scene::kDt);
}

TEST(Lockout, ASecondContactDuringTheLockoutDoesNothing) {
  RunScene scene;
  scene.StartRun();
  scene.Wall(1.0f + kRadius, true, scene.Z());
  scene.Wall(0.6f - kRadius, false, scene.Z());
  scene.runnerObject->setPosition(plat::Vec3(0.8f, scene.Y(), scene.Z()));
  scene.runner->positionStand = Position::Right;
  StepUntilKnockedBack(scene);
  scene.engine.log().clear();
  scene.Step(30);
  EXPECT_FALSE(scene.engine.log().contains("Hit"));
  EXPECT_EQ(scene.runner->positionStand, Position::Middle);
}

}  // namespace
