// The shipped road data: it loads, passes the generator's checks, is fair and varied, and a long
// run over it finds ground under the runner in every frame without creating anything.
#include <gtest/gtest.h>

#include <set>

#include "platform/physics/character_body.h"
#include "shipped_data.h"
#include "world/pattern_system.h"
#include "world/road_fairness.h"

namespace {

using plat::Vec3;

constexpr float kDt = 1.0f / 60;

class ShippedRoad : public ::testing::Test {
 protected:
  ShippedRoad() : folder("world-data") {
    world_test::loadWorld(engine, folder, world_test::dataFolder() + "world/world_scene.json");
    generator = engine.scene().findObjectOfType<tr::PatternSystem>();
  }

  void buildWorld() {
    for (int i = 0; i < 600 && !generator->loadingComplete; ++i)
      engine.step(kDt);
    ASSERT_TRUE(generator->loadingComplete);
  }

  testing_support::TestFolder folder;
  plat::Engine engine;
  tr::PatternSystem* generator = nullptr;
};

TEST_F(ShippedRoad, PassesTheGeneratorsChecks) {
  ASSERT_NE(generator, nullptr);
  const auto problem = generator->validate();
  EXPECT_FALSE(problem) << problem->pointer << ": " << problem->message;
}

TEST_F(ShippedRoad, AlwaysLeavesAWayThroughAtTheStartSpeed) {
  ASSERT_NE(generator, nullptr);
  const auto problem = tr::findShutRoad(*generator);
  EXPECT_FALSE(problem) << problem->pointer << ": " << problem->message;
}

TEST_F(ShippedRoad, IsVariedAndUsesEveryItemKind) {
  ASSERT_NE(generator, nullptr);
  EXPECT_GE(generator->patternItem.size(), 8u);
  EXPECT_GE(generator->patternBuilding.size(), 4u);
  EXPECT_GE(generator->building_Pref.size(), 4u);
  std::set<int> kinds;
  bool raisedCoins = false;
  for (const auto& p : generator->patternItem)
    for (const auto* line : {&p.itemType_Left, &p.itemType_SubLeft, &p.itemType_Middle,
                             &p.itemType_SubRight, &p.itemType_Right})
      for (const plat::Vec2 e : *line) {
        if (e.x >= 1) kinds.insert(static_cast<int>(e.x));
        raisedCoins = raisedCoins || (e.x == 1 && e.y > 0);
      }
  EXPECT_EQ(kinds.size(), generator->item_Pref.size());
  EXPECT_TRUE(raisedCoins);
  std::set<int> buildingKinds;
  for (const auto& p : generator->patternBuilding)
    for (const auto* row : {&p.stateBuilding_Left, &p.stateBuilding_Right})
      for (int kind : *row)
        if (kind >= 1) buildingKinds.insert(kind);
  EXPECT_EQ(buildingKinds.size(), generator->building_Pref.size());
}

TEST_F(ShippedRoad, ALongRunAtTopSpeedAlwaysHasGroundUnderTheRunner) {
  ASSERT_NE(generator, nullptr);
  buildWorld();
  plat::Object& runner = engine.scene().createObject("Runner");
  runner.setTag("Player");
  runner.setPosition(Vec3(0, 0, -5));
  auto& body = *runner.addComponent<plat::CharacterBody>();
  const auto created = engine.scene().objectsCreated();
  std::vector<size_t> capacities;
  for (const auto& pool : generator->item_Type_Script)
    capacities.push_back(pool.itemList.capacity());
  for (const auto& tile : generator->queneFloor)
    capacities.push_back(tile->getItem.capacity());

  const float topSpeed = 20;
  for (int frame = 0; frame < 10000; ++frame) {
    body.move(Vec3(0, -0.5f, topSpeed * kDt));
    engine.step(kDt);
    const float z = runner.position().z;
    bool onTile = z <= 16;  // the start platform
    for (const auto& tile : generator->floor_Obj)
      onTile = onTile || (tile->position().x == 0 && std::abs(z - tile->position().z) <= 16);
    ASSERT_TRUE(onTile) << "frame " << frame << " at z " << z;
    ASSERT_TRUE(body.isGrounded()) << "frame " << frame << " at z " << z;
  }
  EXPECT_GT(runner.position().z, 10000 * kDt * topSpeed - 10);
  EXPECT_EQ(engine.scene().objectsCreated(), created);
  std::vector<size_t> after;
  for (const auto& pool : generator->item_Type_Script)
    after.push_back(pool.itemList.capacity());
  for (const auto& tile : generator->queneFloor)
    after.push_back(tile->getItem.capacity());
  EXPECT_EQ(after, capacities);
}

}  // namespace
