// The zones the runner carries: the detection zone that starts item animations and sets moving
// obstacles off, and the magnet's pull zone that draws coins in.
#include <gtest/gtest.h>

#include "items/coin_rotation.h"
#include "items/item_rotate.h"
#include "items/magnet.h"
#include "support/run_scene.h"

namespace {

using plat::Vec3;
using run_scene::RunScene;
using tr::Item;
using tr::TypeItem;

// A runner with its detection zone 20 units deep in front of it and its magnet's pull zone.
struct Zones : ::testing::Test {
  RunScene scene;
  Zones() {
    plat::Object& zone = scene.engine.scene().createObject("DetectionZone", scene.runnerObject);
    zone.addComponent<tr::CoinRotation>();
    auto* zoneBox = zone.addComponent<plat::BoxCollider>();
    zoneBox->setTrigger(true);
    zoneBox->setCenter(Vec3(0, 1, 10));
    zoneBox->setSize(Vec3(5, 4, 20));
    scene.magnet->setLocalPosition(Vec3(0, 0.8f, 0));
    scene.magnet->addComponent<tr::Magnet>();
    auto* pull = scene.magnet->addComponent<plat::BoxCollider>();
    pull->setTrigger(true);
    pull->setSize(Vec3(6, 4, 12));
    pull->setCenter(Vec3(0, 0, 5));
    scene.StartRun();
  }
};

TEST_F(Zones, AMovingObstacleStandsStillUntilTheZoneReachesItThenRunsAtTheRunner) {
  Item& mover = scene.MakeItem(TypeItem::Moving_Obstacle, Vec3(1.8f, 0, scene.Z() + 30));
  mover.speedMove = 4;
  const float start = mover.object().position().z;
  scene.Step(60);  // the zone's front has come from 20 to 25 units ahead: not there yet
  EXPECT_FLOAT_EQ(mover.object().position().z, start);
  scene.Step(60);  // 5 units more: the zone has met it
  const float z = mover.object().position().z;
  EXPECT_LT(z, start);
  mover.UseMovingItem();  // meeting the zone again does not start a second run
  scene.Step(30);
  EXPECT_NEAR(mover.object().position().z, z - 4 * 0.5f, 1e-3);
  // Frozen while paused.
  scene.run->Pause(true);
  const float paused = mover.object().position().z;
  scene.Step(30);
  EXPECT_FLOAT_EQ(mover.object().position().z, paused);
  scene.run->Pause(false);
  scene.Step(10);
  EXPECT_LT(mover.object().position().z, paused);
  // Stopped for good once its tile is stripped.
  mover.itemActive = false;
  scene.Step();
  const float stripped = mover.object().position().z;
  mover.itemActive = true;
  scene.Step(30);
  EXPECT_FLOAT_EQ(mover.object().position().z, stripped);
}

TEST_F(Zones, TheZoneStartsTheAnimationOfItemsThatHaveOne) {
  const plat::AnimationClip& spin = scene.engine.assets().add<plat::AnimationClip>(
      "CoinAnimation", plat::AnimationClip{"CoinAnimation", 1, plat::WrapMode::Loop});
  Item& coin = scene.MakeItem(TypeItem::Coin, Vec3(-1.8f, 0, scene.Z() + 15));
  auto* clips = coin.object().addComponent<plat::Animation>();
  clips->clips = {&spin};
  clips->playAutomatically = false;
  coin.itemRotate = coin.object().addComponent<tr::ItemRotate>();
  Item& plain = scene.MakeItem(TypeItem::Obstacle, Vec3(1.8f, 0, scene.Z() + 15));
  scene.Step(2);
  EXPECT_TRUE(clips->isPlaying("CoinAnimation"));
  EXPECT_FLOAT_EQ(plain.object().position().z, scene.Z() + 15 - 2 * 5.0f / 60);
}

TEST_F(Zones, TheMagnetPullsOnlyCoinsAndCreditsEachOnce) {
  scene.runner->Magnet(10);
  Item& coin = scene.MakeItem(TypeItem::Coin, Vec3(-1.8f, 0.5f, scene.Z() + 6));
  Item& powerUp = scene.MakeItem(TypeItem::ItemJump, Vec3(1.8f, 0.5f, scene.Z() + 6));
  Item& obstacle = scene.MakeItem(TypeItem::Obstacle, Vec3(-1.8f, 0.5f, scene.Z() + 8));
  const Vec3 powerUpAt = powerUp.object().position();
  scene.Step();
  EXPECT_TRUE(coin.useAbsorb);
  EXPECT_FALSE(powerUp.useAbsorb);
  EXPECT_FALSE(obstacle.useAbsorb);
  // The coin comes into the zone again on its way (the magnet ran out and was taken again).
  scene.magnet->getComponent<tr::Magnet>()->onTriggerEnter(
      *coin.object().getComponent<plat::BoxCollider>());
  EXPECT_EQ(coin.runningRoutines("UseAbsorb"), 1);
  scene.Step(60);
  EXPECT_FLOAT_EQ(scene.run->coin, 1);
  EXPECT_EQ(scene.Sounds("GetCoin"), 1);
  EXPECT_EQ(coin.object().position(), Item::kParkingPlace);
  EXPECT_EQ(powerUp.object().position(), powerUpAt);
  EXPECT_FALSE(scene.runner->isDoubleJump);
}

TEST_F(Zones, EachStepOfThePullCoversSpeedTimesTwoTimesTheFrameOfTheGap) {
  scene.runner->Magnet(10);
  scene.run->speed = 10;
  Item& coin = scene.MakeItem(TypeItem::Coin, Vec3(-2.5f, 0.5f, scene.Z() + 9));
  scene.runner->stopAllRoutines();  // the runner stands still: only the coin moves
  scene.runner->Magnet(10);
  scene.Step();
  ASSERT_TRUE(coin.useAbsorb);
  for (int i = 0; i < 3; ++i) {
    const Vec3 target = scene.magnet->position();
    const float gap = plat::distance(coin.object().position(), target);
    scene.Step();
    EXPECT_NEAR(plat::distance(coin.object().position(), target), gap * (1 - 10 * 2 / 60.0f), 1e-3);
  }
}

TEST_F(Zones, ACoinPulledToWithinReachIsCreditedByThePullAndParkedANextFrame) {
  // Pulled in by a magnet far from the runner's own trigger: only the pull can credit it.
  scene.runner->stopAllRoutines();
  scene.run->speed = 20;
  plat::Object& magnetTarget = scene.engine.scene().createObject("Far magnet");
  magnetTarget.setPosition(Vec3(0, 5, scene.Z()));
  Item& coin = scene.MakeItem(TypeItem::Coin, Vec3(0, 5, scene.Z() + 3));
  coin.startRoutine(coin.UseAbsorb(&magnetTarget), "UseAbsorb");
  int frames = 0;
  while (scene.run->coin == 0 && frames < 60) {
    scene.Step();
    ++frames;
  }
  ASSERT_FLOAT_EQ(scene.run->coin, 1);
  EXPECT_LT(plat::distance(coin.object().position(), magnetTarget.position()), 0.6f);
  EXPECT_TRUE(coin.itemActive);
  scene.Step();
  EXPECT_FALSE(coin.itemActive);
  EXPECT_EQ(coin.object().position(), Item::kParkingPlace);
  scene.Step(10);
  EXPECT_FLOAT_EQ(scene.run->coin, 1);
}

TEST_F(Zones, ACoinCreditedByThePullIsNotCreditedAgainWhenTheRunnerTouchesIt) {
  scene.runner->stopAllRoutines();
  scene.run->speed = 20;
  Item& coin = scene.MakeItem(TypeItem::Coin, Vec3(0, 5, scene.Z() + 3));
  plat::Object& target = scene.engine.scene().createObject("Far magnet");
  target.setPosition(Vec3(0, 5, scene.Z()));
  coin.startRoutine(coin.UseAbsorb(&target), "UseAbsorb");
  while (scene.run->coin == 0)
    scene.Step();
  // Before its Reset is due, the runner's trigger meets the credited coin.
  ASSERT_TRUE(coin.useAbsorb);
  coin.object().setPosition(scene.runnerObject->position());
  scene.Step();
  EXPECT_FLOAT_EQ(scene.run->coin, 1);
  EXPECT_FALSE(coin.itemActive);
  EXPECT_EQ(coin.object().position(), Item::kParkingPlace);
}

TEST_F(Zones, ACoinTouchedDuringThePullIsCreditedByTheTouchOnly) {
  scene.runner->Magnet(10);
  Item& coin = scene.MakeItem(TypeItem::Coin, Vec3(0, 0.5f, scene.Z() + 4));
  scene.Step();
  ASSERT_TRUE(coin.useAbsorb);
  scene.Step(30);
  EXPECT_FLOAT_EQ(scene.run->coin, 1);
  EXPECT_FALSE(coin.useAbsorb);
  EXPECT_EQ(coin.runningRoutines(), 0);
  EXPECT_EQ(scene.Sounds("GetCoin"), 1);
}

TEST_F(Zones, WithoutTheMagnetNothingIsPulled) {
  Item& coin = scene.MakeItem(TypeItem::Coin, Vec3(-1.8f, 0.5f, scene.Z() + 6));
  scene.Step(5);
  EXPECT_FALSE(coin.useAbsorb);
}

}  // namespace
