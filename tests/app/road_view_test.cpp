// What the built-in player sees of a moving obstacle: standing like any other until the runner's
// detection zone sets it off, then running at its speed, and seen from as far off as it can come
// within the seconds the player looks ahead.
#include "app/road_view.h"

#include <memory>

#include <gtest/gtest.h>

#include "items/coin_rotation.h"
#include "support/run_scene.h"
#include "world/queue_floor.h"

namespace app {
namespace {

using plat::Vec3;

constexpr float kZoneDepth = 20;
constexpr float kCartSpeed = 8;

struct MovingObstacleView : ::testing::Test {
  run_scene::RunScene scene;
  tr::Item* cart = nullptr;

  MovingObstacleView() {
    plat::Object& zone = scene.engine.scene().createObject("DetectionZone", scene.runnerObject);
    zone.addComponent<tr::CoinRotation>();
    auto* box = zone.addComponent<plat::BoxCollider>();
    box->setTrigger(true);
    box->setCenter(Vec3(0, 1, kZoneDepth / 2));
    box->setSize(Vec3(5, 4, kZoneDepth));
    scene.StartRun();
    cart = &scene.MakeItem(tr::TypeItem::Moving_Obstacle, Vec3(0, 0, scene.Z() + 26));
    cart->speedMove = kCartSpeed;
    auto tile = std::make_shared<tr::QueueFloor>();
    tile->getItem.push_back(cart);
    scene.world->queneFloor.push_back(tile);
  }

  float ahead() const { return cart->object().position().z - scene.Z(); }
};

TEST_F(MovingObstacleView, StandsUntilSetOffThenRunsAndIsSeenAsFarAsItComesInTime) {
  std::optional<RoadView> road = readRoad(30, 1);
  ASSERT_TRUE(road);
  ASSERT_EQ(road->items.size(), 1u);
  EXPECT_EQ(road->items[0].velocityZ, 0) << "standing: it looks like any other obstacle";
  EXPECT_TRUE(readRoad(20, 1)->items.empty()) << "standing beyond the reach: not seen";

  const float standing = cart->object().position().z;
  while (cart->object().position().z == standing && ahead() > 0)
    scene.Step();
  ASSERT_GT(ahead(), 20) << "set off at the zone's front";
  road = readRoad(15, 1);
  ASSERT_EQ(road->items.size(), 1u) << "running: seen where it will be within the second";
  EXPECT_EQ(road->items[0].velocityZ, -kCartSpeed);
  EXPECT_TRUE(readRoad(15, 0)->items.empty()) << "looking no time ahead: only the reach counts";
}

}  // namespace
}  // namespace app
