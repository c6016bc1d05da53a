// The spawn trigger compares the runner's z with its own.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "world/collider_spawn_check.h"

namespace {

using plat::Vec3;

// Places a trigger at z 64 and a runner at the z of the case, then checks the trigger's flag after
// two engine steps. The first step finds the runner and the second compares positions, so the flag
// must still be down in between. A separate test leaves out the object tagged Player and expects
// the flag to stay down.
struct TriggerCase {
  const char* name;
  float runnerZ;
  float childOffset;  // where the component sits below the trigger root (0: on the root)
  bool raised;
};

class SpawnTrigger : public ::testing::TestWithParam<TriggerCase> {};

TEST_P(SpawnTrigger, RaisesItsFlagOnceTheRunnerHasReachedIt) {
  const TriggerCase& c = GetParam();
  plat::Engine engine;
  plat::Object& root = engine.scene().createObject("Trigger");
  // The component stands at z 64 in all cases. With an offset of 4 the root is at 60, so a check
  // that read the root's z would wrongly fire for a runner at 63.9.
  root.setPosition(Vec3(0, 0, 64 - c.childOffset));
  plat::Object* holder = &root;
  if (c.childOffset != 0) {
    holder = &engine.scene().createObject("Sensor", &root);
    holder->setLocalPosition(Vec3(0, 0, c.childOffset));
  }
  auto& check = *holder->addComponent<tr::ColliderSpawnCheck>();
  plat::Object& runner = engine.scene().createObject("Runner");
  runner.setTag("Player");
  runner.setPosition(Vec3(5, 3, c.runnerZ));  // x and y play no part
  engine.step(1.0f / 60);
  EXPECT_FALSE(check.isCollision) << "the frame that finds the runner does not test";
  engine.step(1.0f / 60);
  // Reaching the trigger's exact z counts: 64 raises the flag, 63.9 does not.
  EXPECT_EQ(check.isCollision, c.raised);
}

INSTANTIATE_TEST_SUITE_P(Positions, SpawnTrigger,
                         ::testing::Values(TriggerCase{"just short", 63.9f, 0, false},
                                           TriggerCase{"level", 64, 0, true},
                                           TriggerCase{"beyond", 80, 0, true},
                                           TriggerCase{"below the root, short", 63.9f, 4, false},
                                           TriggerCase{"below the root, level", 64, 4, true}));

TEST(SpawnTriggerAlone, NeverFiresWithoutARunner) {
  plat::Engine engine;
  plat::Object& root = engine.scene().createObject("Trigger");
  root.setPosition(Vec3(0, 0, -50));
  auto& check = *root.addComponent<tr::ColliderSpawnCheck>();
  plat::Object& other = engine.scene().createObject("Camera");
  // The camera is well beyond the trigger at -50 but has no Player tag, so it must not be taken
  // for the runner.
  other.setPosition(Vec3(0, 0, 10));
  for (int i = 0; i < 10; ++i)
    engine.step(1.0f / 60);
  EXPECT_FALSE(check.isCollision);
}

}  // namespace
