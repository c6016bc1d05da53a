// What each kind of item does when the runner meets it.
#include <gtest/gtest.h>

#include "support/run_scene.h"

namespace {

using plat::Vec3;
using run_scene::RunScene;
using tr::Item;
using tr::TypeItem;

const Vec3 kOnTheRoad{0, 0, 30};

// Collected items are not destroyed but moved to a fixed parking place, so an exact position
// comparison tells whether an item has left the road.
bool Parked(const Item& item) {
  return item.object().position() == Item::kParkingPlace;
}

// Effects are attached as children of the runner, so counting its children by name gives the
// number still alive.
int Effects(RunScene& scene) {
  int n = 0;
  for (plat::Object* child : scene.runnerObject->children())
    if (child->name() == "CollectEffect") ++n;
  return n;
}

// The scene must be declared before the effect, since members are initialised in declaration order
// and the template is created inside that scene.
struct Touch : ::testing::Test {
  RunScene scene;
  plat::Object& effect = scene.EffectTemplate(1);
  Touch() { scene.StartRun(); }
  // Events are cleared last, so sounds and item events counted afterwards come from the touch and
  // not from placing the item.
  Item& Make(TypeItem type) {
    Item& item = scene.MakeItem(type, kOnTheRoad);
    item.effectHit = &effect;
    scene.ClearEvents();
    return item;
  }
};

TEST_F(Touch, ACoinCountsShowsItsEffectOnTheRunnerAndLeavesTheRoad) {
  Item& coin = Make(TypeItem::Coin);
  coin.ItemGet();
  EXPECT_FLOAT_EQ(scene.run->coin, 1);
  EXPECT_TRUE(Parked(coin));
  // Collecting only moves the item away and detaches it; it stays active. Reset is what clears
  // this flag.
  EXPECT_TRUE(coin.itemActive);
  EXPECT_EQ(coin.object().parent(), nullptr);
  EXPECT_EQ(scene.Sounds("GetCoin"), 1);
  EXPECT_EQ(scene.Count(plat::FrameEvent::Kind::Item, "Coin"), 1);
  ASSERT_EQ(Effects(scene), 1);
  for (plat::Object* child : scene.runnerObject->children()) {
    if (child->name() == "CollectEffect") {
      // The offset is local to the runner, half a unit up, so the effect travels along with it.
      EXPECT_EQ(child->localPosition(), Vec3(0, 0.5f, 0));
    }
  }
}

TEST_F(Touch, TheMultiplierCountsOnlyWhileItIsOn) {
  struct Case {
    bool multiplying;
    float value;
    float added;
  };
  // The value counts only with the flag on: 2 adds 2 while multiplying but 1 otherwise, and a
  // value of 0 with the flag off still adds 1.
  for (const Case& c : {Case{true, 2, 2}, Case{false, 2, 1}, Case{false, 0, 1}, Case{true, 3, 3}}) {
    // The cases share one scene, so the coins go back to zero before each touch.
    scene.run->coin = 0;
    scene.runner->isMultiply = c.multiplying;
    scene.run->multiplyValue = c.value;
    Make(TypeItem::Coin).ItemGet();
    EXPECT_FLOAT_EQ(scene.run->coin, c.added) << c.multiplying << " " << c.value;
  }
}

TEST_F(Touch, ARollObstacleSparesOnlyARollingRunner) {
  Item& bar = Make(TypeItem::Obstacle_Roll);
  scene.runner->isRoll = true;
  bar.ItemGet();
  EXPECT_FLOAT_EQ(scene.run->life, 1);
  EXPECT_EQ(scene.Sounds("HitOBJ"), 0);
  EXPECT_FALSE(scene.camera->shaking());
  // The same bar can be met a second time because passing it in a roll left it where it was. Now
  // the single life is lost, with the sound and the camera shake, and the bar still stays on the
  // road.
  scene.runner->isRoll = false;
  bar.ItemGet();
  EXPECT_FLOAT_EQ(scene.run->life, 0);
  EXPECT_EQ(scene.Sounds("HitOBJ"), 1);
  EXPECT_TRUE(scene.camera->shaking());
  EXPECT_FALSE(Parked(bar));
}

TEST_F(Touch, ObstaclesHurtUnlessAgelessOrSprinting) {
  struct Case {
    TypeItem type;
    bool ageless;
    bool sprinting;
    float life;
    bool shake;
    bool parked;
  };
  // A plain hit costs one life, shakes the camera and leaves the obstacle standing. An ageless
  // runner loses nothing and feels no shake. A sprinting one loses nothing either, but the camera
  // shakes and the obstacle is parked.
  const Case cases[] = {{TypeItem::Obstacle, false, false, 2, true, false},
                        {TypeItem::Moving_Obstacle, false, false, 2, true, false},
                        {TypeItem::Obstacle, true, false, 3, false, false},
                        {TypeItem::Obstacle, false, true, 3, true, true},
                        {TypeItem::Moving_Obstacle, false, true, 3, true, true}};
  for (const Case& c : cases) {
    RunScene s;
    s.StartRun();
    // Three lives let a hit show as 2 without ending the run.
    s.run->life = 3;
    s.run->ageless = c.ageless;
    if (c.sprinting) s.runner->Sprint(12, 5);
    Item& obstacle = s.MakeItem(c.type, kOnTheRoad);
    s.ClearEvents();
    obstacle.ItemGet();
    EXPECT_FLOAT_EQ(s.run->life, c.life);
    EXPECT_EQ(s.camera->shaking(), c.shake);
    EXPECT_EQ(Parked(obstacle), c.parked);
    // The hit sound plays once in all the cases, even when no life is lost.
    EXPECT_EQ(s.Sounds("HitOBJ"), 1);
  }
}

TEST_F(Touch, PowerUpsStartTheirEffectOnTheRunner) {
  struct Case {
    TypeItem type;
    std::function<bool(RunScene&)> on;
  };
  // Each check reads both the switch and the timer of its power-up. The item value 17 shows where
  // it is used: as the speed of the sprint and as the multiplier.
  const Case cases[] = {
      {TypeItem::ItemJump,
       [](RunScene& s) { return s.runner->isDoubleJump && s.runner->timeJump > 4; }},
      {TypeItem::ItemSprint,
       [](RunScene& s) { return s.run->speed == 17 && s.runner->timeSprint > 4; }},
      {TypeItem::ItemMagnet,
       [](RunScene& s) { return s.magnet->activeSelf() && s.runner->timeMagnet > 4; }},
      {TypeItem::ItemMultiply, [](RunScene& s) {
         return s.runner->isMultiply && s.runner->timeMultiply > 4 && s.run->multiplyValue == 17;
       }}};
  for (const Case& c : cases) {
    // Each power-up gets a fresh scene, so an effect still running from an earlier case cannot
    // satisfy a later check.
    RunScene s;
    plat::Object& effect = s.EffectTemplate(1);
    s.StartRun();
    Item& item = s.MakeItem(c.type, kOnTheRoad);
    item.itemEffectValue = 17;
    item.effectHit = &effect;
    s.ClearEvents();
    item.ItemGet();
    EXPECT_TRUE(c.on(s)) << plat::enumName(c.type);
    EXPECT_EQ(s.Sounds("GetItem"), 1);
    EXPECT_TRUE(Parked(item));
    EXPECT_EQ(Effects(s), 1);
    EXPECT_EQ(s.Count(plat::FrameEvent::Kind::Item, plat::enumName(c.type)), 1);
  }
}

TEST_F(Touch, TheMultiplierValueIsWrittenAfterMultiplyAndStays) {
  Item& first = Make(TypeItem::ItemMultiply);
  first.itemEffectValue = 3;
  first.ItemGet();
  EXPECT_FLOAT_EQ(scene.run->multiplyValue, 3);
  // At 60 steps a second this is six seconds, enough for the multiplier to run out. The flag goes
  // off but the value remains, even after a reset of the run. That leftover does not raise later
  // coins, because the value is used only while the flag is on.
  scene.Step(6 * 60);
  EXPECT_FALSE(scene.runner->isMultiply);
  EXPECT_FLOAT_EQ(scene.run->multiplyValue, 3);
  scene.run->Reset();
  EXPECT_FLOAT_EQ(scene.run->multiplyValue, 3);
}

TEST_F(Touch, NothingHappensWhileDetectionIsDelayed) {
  // The delay is checked before the kind of item matters: a coin, an obstacle and a power-up all
  // stay on the road and change neither coins, life nor magnet.
  scene.run->deleyDetect = true;
  for (TypeItem type : {TypeItem::Coin, TypeItem::Obstacle, TypeItem::ItemMagnet}) {
    Item& item = Make(type);
    item.ItemGet();
    EXPECT_FALSE(Parked(item));
  }
  EXPECT_FLOAT_EQ(scene.run->coin, 0);
  EXPECT_FLOAT_EQ(scene.run->life, 1);
  EXPECT_FALSE(scene.magnet->activeSelf());
  scene.TakeEvents();
  EXPECT_TRUE(scene.events.empty());
}

TEST_F(Touch, AnItemWithoutAnEffectTemplateIsCollectedWithoutEffect) {
  Item& coin = Make(TypeItem::Coin);
  coin.effectHit = nullptr;
  coin.ItemGet();
  EXPECT_FLOAT_EQ(scene.run->coin, 1);
  EXPECT_EQ(Effects(scene), 0);
  // Asking for an effect directly with no template must also be harmless and create nothing.
  coin.initEffect(nullptr);
  EXPECT_EQ(Effects(scene), 0);
}

// No direct call here: the runner has to reach the coins by running. Both are of the coin type, so
// the tag alone decides that one counts and the other stays put.
TEST_F(Touch, TheRunnerMeetsItemsThroughItsTriggerOnlyWhenTaggedItem) {
  Item& coin = Make(TypeItem::Coin);
  coin.object().setPosition(Vec3(0, 0, scene.Z() + 1));
  Item& untagged = scene.MakeItem(TypeItem::Coin, Vec3(0, 0, scene.Z() + 2), "Untagged coin");
  untagged.object().setTag("Untagged");
  scene.Step(60);
  EXPECT_FLOAT_EQ(scene.run->coin, 1);
  EXPECT_TRUE(Parked(coin));
  EXPECT_FALSE(Parked(untagged));
}

TEST_F(Touch, EffectsRemoveThemselvesAfterTheirTimeWhereverTheRunnerTakesThem) {
  plat::Object& twoSeconds = scene.EffectTemplate(2);
  Item& coin = Make(TypeItem::Coin);
  // Replaces the one-second template that Make gave the coin.
  coin.effectHit = &twoSeconds;
  coin.ItemGet();
  ASSERT_EQ(Effects(scene), 1);
  // 119 steps at 60 a second are just under two seconds, so the effect is still there. Two more
  // make 121, just past its time.
  scene.Step(119);
  EXPECT_EQ(Effects(scene), 1);
  scene.Step(2);
  EXPECT_EQ(Effects(scene), 0);
}

TEST_F(Touch, ResetTakesTheItemOffTheRoad) {
  plat::Object& tile = scene.engine.scene().createObject("Tile");
  Item& coin = Make(TypeItem::Coin);
  // The item is hung under a tile, so the reset has to detach it as well as move it; otherwise it
  // would still belong to that tile.
  coin.object().setParent(&tile);
  coin.useAbsorb = true;
  coin.Reset();
  EXPECT_FALSE(coin.itemActive);
  EXPECT_FALSE(coin.useAbsorb);
  EXPECT_TRUE(Parked(coin));
  EXPECT_EQ(coin.object().parent(), nullptr);
}

}  // namespace
