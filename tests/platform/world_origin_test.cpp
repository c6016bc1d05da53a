// The floating origin: one shift moves every followed root (with its descendants) and every
// followed field together, once each, skips what has been destroyed, and keeps the run's own
// coordinates in double precision.
#include <gtest/gtest.h>

#include "platform/core/engine.h"

namespace {

using plat::Component;
using plat::Object;
using plat::Vec3;

struct Holder : Component {
  Vec3 kept{0, 0, 4000};
};

class WorldOriginTest : public ::testing::Test {
 protected:
  plat::Engine engine;
  plat::Scene& scene = engine.scene();
  plat::WorldOrigin& origin = engine.origin();
};

TEST_F(WorldOriginTest, MovesEveryFollowerTogetherOnce) {
  Object& tile = scene.createObject("Tile");
  tile.setPosition(Vec3(0, 0, 4096));
  Object& item = scene.createObject("Item");
  item.setParent(&tile);
  item.setLocalPosition(Vec3(1, 0.5f, 3));
  Object& parked = scene.createObject("Parked");
  parked.setPosition(Vec3(-100, -100, -100));
  auto* holder = scene.createObject("Holder").addComponent<Holder>();
  origin.follow(tile);
  origin.follow(tile);  // once is enough
  origin.follow(*holder, [holder](Vec3 by) { holder->kept += by; });

  origin.shift(Vec3(0, 0, -4064));

  EXPECT_EQ(tile.position(), Vec3(0, 0, 32));
  EXPECT_EQ(item.position(), Vec3(1, 0.5f, 35));
  EXPECT_EQ(parked.position(), Vec3(-100, -100, -100));
  EXPECT_EQ(holder->kept, Vec3(0, 0, -64));
  EXPECT_EQ(origin.shifted().z, -4064);
  EXPECT_EQ(origin.runPosition(item.position()).z, 4099);
}

TEST_F(WorldOriginTest, ShiftsAddUpInDoubleAndResetKeepsTheFollowers) {
  Object& runner = scene.createObject("Runner");
  origin.follow(runner);
  // About 700,000 units of road, where a float no longer tells a third of a unit: the run's own
  // coordinate still does.
  for (int i = 0; i < 1287; ++i)
    origin.shift(Vec3(0, 0, -544));
  runner.setPosition(Vec3(0, 0, 40.0f + 1.0f / 3));
  EXPECT_NEAR(origin.runPosition(runner.position()).z, 700128 + 40 + 1.0 / 3, 1e-5);
  origin.reset();
  EXPECT_EQ(origin.shifted().z, 0);
  origin.shift(Vec3(0, 0, -32));
  EXPECT_NEAR(runner.position().z, 8.0f + 1.0f / 3, 1e-5);
}

TEST_F(WorldOriginTest, FollowersDestroyedAreLeftOut) {
  Object& gone = scene.createObject("Gone");
  auto* holder = gone.addComponent<Holder>();
  int moves = 0;
  origin.follow(gone);
  origin.follow(*holder, [&moves](Vec3) { ++moves; });
  scene.destroy(gone);
  engine.step(1.0f / 60);  // the memory is freed
  origin.shift(Vec3(0, 0, -32));
  EXPECT_EQ(moves, 0);
}

TEST_F(WorldOriginTest, ALoadedSceneStartsAtTheTrueOrigin) {
  engine.addPlatformScene("Empty", {});
  origin.shift(Vec3(0, 0, -512));
  engine.loadSceneNow("Empty");
  EXPECT_EQ(origin.shifted().z, 0);
}

}  // namespace
