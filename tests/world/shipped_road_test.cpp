// The shipped road data: it loads, passes the generator's checks, is fair and varied, and a long
// run over it finds ground under the runner in every frame without creating anything.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "platform/physics/character_body.h"
#include "presentation/district_sky.h"
#include "shipped_data.h"
#include "world/pattern_system.h"
#include "world/road_fairness.h"

namespace {

using plat::Vec3;

// Loads the shipped world into an engine and tests it in two ways. Most tests read the loaded
// PatternSystem directly, without stepping the engine. The long run first steps until the
// generator reports loadingComplete, then moves a body of its own along the road, in frames of a
// sixtieth of a second.
constexpr float kDt = 1.0f / 60;

// GoogleTest builds a new fixture for each test, so each one gets a freshly loaded world. The
// generator pointer comes from a search of the scene, so the tests assert that it is not null
// before they use it.
class ShippedRoad : public ::testing::Test {
 protected:
  ShippedRoad() : folder("world-data") {
    world_test::loadWorld(engine, folder, world_test::dataFolder() + "world/world_scene.json");
    generator = engine.scene().findObjectOfType<tr::PatternSystem>();
  }

  void buildWorld() {
    // The limit of 600 steps is ten seconds of game time, so a generator that never completes
    // fails the test instead of hanging it.
    for (int i = 0; i < 600 && !generator->loadingComplete; ++i)
      engine.step(kDt);
    ASSERT_TRUE(generator->loadingComplete);
  }

  // Members are destroyed in reverse order, so the engine goes before the folder it was loaded
  // from.
  testing_support::TestFolder folder;
  plat::Engine engine;
  tr::PatternSystem* generator = nullptr;
};

TEST_F(ShippedRoad, PassesTheGeneratorsChecks) {
  ASSERT_NE(generator, nullptr);
  const auto problem = generator->validate();
  // The streamed operands are evaluated only when the expectation fails, so problem is
  // dereferenced only when there is one.
  EXPECT_FALSE(problem) << problem->pointer << ": " << problem->message;
}

TEST_F(ShippedRoad, AlwaysLeavesAWayThroughAtTheSpeedOfEachTier) {
  ASSERT_NE(generator, nullptr);
  const auto problem = tr::findShutRoad(*generator);
  EXPECT_FALSE(problem) << problem->pointer << ": " << problem->message;
}

TEST_F(ShippedRoad, IsVariedAndUsesEveryItemKindInSeveralPatterns) {
  ASSERT_NE(generator, nullptr);
  EXPECT_GE(generator->patternItem.size(), 40u);
  EXPECT_GE(generator->patternBuilding.size(), 12u);
  EXPECT_GE(generator->building_Pref.size(), 4u);
  std::map<int, int> patternsWithKind;
  bool raisedCoins = false;
  for (const auto& p : generator->patternItem) {
    // The set makes this a count of patterns, not of slots: a kind standing in ten slots of one
    // pattern adds 1 for it.
    std::set<int> kinds;
    for (const auto* line : {&p.itemType_Left, &p.itemType_SubLeft, &p.itemType_Middle,
                             &p.itemType_SubRight, &p.itemType_Right})
      for (const plat::Vec2 e : *line) {
        // x is a kind counted from 1, so kind k belongs to item_Pref[k - 1]; a value below 1
        // places no item.
        if (e.x >= 1) kinds.insert(static_cast<int>(e.x));
        raisedCoins = raisedCoins || (e.x == 1 && e.y > 0);
      }
    for (int k : kinds)
      ++patternsWithKind[k];
  }
  // Indexing the map gives 0 for a kind that no pattern uses, so an unused kind fails here instead
  // of being skipped.
  for (int k = 1; k <= static_cast<int>(generator->item_Pref.size()); ++k)
    EXPECT_GE(patternsWithKind[k], 3) << "item kind " << k;
  EXPECT_TRUE(raisedCoins);
  std::set<int> buildingKinds;
  for (const auto& p : generator->patternBuilding)
    for (const auto* row : {&p.stateBuilding_Left, &p.stateBuilding_Right})
      for (int kind : *row)
        if (kind >= 1) buildingKinds.insert(kind);
  EXPECT_EQ(buildingKinds.size(), generator->building_Pref.size());
}

// Three districts or more, each with building kinds of its own, changing along the run, each with
// its own sky.
TEST_F(ShippedRoad, HasDistrictsWithTheirOwnBuildingsAndSkies) {
  ASSERT_NE(generator, nullptr);
  EXPECT_GT(generator->districtLength, 0);
  std::map<int, std::set<int>> kindsOf;  // by district
  std::map<int, int> patterns;
  for (const auto& p : generator->patternBuilding) {
    ++patterns[p.district];
    for (const auto* row : {&p.stateBuilding_Left, &p.stateBuilding_Right})
      for (int kind : *row)
        if (kind >= 1) kindsOf[p.district].insert(kind);
  }
  ASSERT_GE(kindsOf.size(), 3u);
  for (const auto& [district, kinds] : kindsOf) {
    EXPECT_GE(patterns[district], 4) << "district " << district;
    // The kind sets must not overlap: districts with {1, 2} and {2, 3} would fail on kind 2.
    for (const auto& [other, otherKinds] : kindsOf)
      for (int kind : kinds)
        if (other != district) EXPECT_FALSE(otherKinds.count(kind)) << "kind " << kind;
  }
  const auto* sky = engine.scene().findObjectOfType<tr::DistrictSky>();
  ASSERT_NE(sky, nullptr);
  ASSERT_GE(sky->looks.size(), kindsOf.size());
  // Equal colours collapse into one entry, so a smaller set than the list of looks means that two
  // skies share a horizon colour.
  std::set<std::tuple<float, float, float>> horizons;
  for (const auto& look : sky->looks)
    horizons.insert({look.skyHorizon.r, look.skyHorizon.g, look.skyHorizon.b});
  EXPECT_EQ(horizons.size(), sky->looks.size());
}

// The start tiles carry the default pattern: an easy one, whose first obstacle stands in the
// middle lane, where the runner starts, within 5 seconds of running at the start speed.
TEST_F(ShippedRoad, TheStartTilesMeetTheRunnerWithAnObstacleWithinFiveSeconds) {
  ASSERT_NE(generator, nullptr);
  ASSERT_FALSE(generator->isRandomPattern);
  const tr::SetItem& start = generator->patternItem.at(generator->defaulPattern);
  EXPECT_EQ(start.tier, 0);
  // Five seconds at speed 5 cover 25 units, so from z -5 the obstacle may stand no farther than z
  // 20.
  const float runnerZ = -5, firstTileZ = generator->nextPosFloor, startSpeed = 5;
  // This value stays if the middle lane has no standing obstacle, and the time computed from it
  // then fails the limit. Moving obstacles do not count.
  float firstObstacleZ = 1e9f;
  for (size_t s = 0; s < start.itemType_Middle.size(); ++s) {
    const int kind = static_cast<int>(start.itemType_Middle[s].x);
    if (kind < 1) continue;
    const auto type = generator->item_Pref[kind - 1]->getComponent<tr::Item>()->typeItem;
    if (type == tr::TypeItem::Obstacle || type == tr::TypeItem::Obstacle_Roll)
      firstObstacleZ = std::min(firstObstacleZ, firstTileZ + generator->defaultPosItem_Middle[s].z);
  }
  EXPECT_LE((firstObstacleZ - runnerZ) / startSpeed, 5.0f);
}

TEST_F(ShippedRoad, ALongRunAtTopSpeedAlwaysHasGroundUnderTheRunner) {
  ASSERT_NE(generator, nullptr);
  buildWorld();
  plat::Object& runner = engine.scene().createObject("Runner");
  runner.setTag("Player");
  runner.setPosition(Vec3(0, 0, -5));
  engine.origin().follow(runner);
  auto& body = *runner.addComponent<plat::CharacterBody>();
  // The counts are taken after the world is built and the runner added, so that they show growth
  // from the run alone. A vector's capacity changes when its storage is reallocated, so equal
  // capacities at the end mean that no pool or tile list had to grow.
  const auto created = engine.scene().objectsCreated();
  std::vector<size_t> capacities;
  for (const auto& pool : generator->item_Type_Script)
    capacities.push_back(pool.itemList.capacity());
  for (const auto& tile : generator->queneFloor)
    capacities.push_back(tile->getItem.capacity());

  const float topSpeed = 20;
  for (int frame = 0; frame < 10000; ++frame) {
    // From above whatever stands on the road (a parked bus's roof is ground too) straight down.
    const Vec3 at = runner.position();
    // Each frame advances a third of a unit. The body starts at height 3 and moves down 5, so with
    // nothing beneath it would end at -2, ungrounded.
    runner.setPosition(Vec3(0, 3, at.z + topSpeed * kDt));
    body.move(Vec3(0, -5, 0));
    engine.step(kDt);
    // Read again after the step, so that runner and tiles are compared in the same state. A tile
    // counts when it lies at x 0 and its centre is within 16 units.
    const float z = runner.position().z;
    bool onTile = engine.origin().runPosition(runner.position()).z <= 16;  // the start platform
    for (const auto& tile : generator->floor_Obj)
      onTile = onTile || (tile->position().x == 0 && std::abs(z - tile->position().z) <= 16);
    ASSERT_TRUE(onTile) << "frame " << frame << " at z " << z;
    ASSERT_TRUE(body.isGrounded()) << "frame " << frame << " at z " << z;
  }
  // 10000 frames at a third of a unit make about 3333; starting from -5 the runner ends near 3328,
  // and the limit of about 3323 leaves room for rounding.
  EXPECT_GT(engine.origin().runPosition(runner.position()).z, 10000 * kDt * topSpeed - 10);
  EXPECT_EQ(engine.scene().objectsCreated(), created);
  std::vector<size_t> after;
  for (const auto& pool : generator->item_Type_Script)
    after.push_back(pool.itemList.capacity());
  for (const auto& tile : generator->queneFloor)
    after.push_back(tile->getItem.capacity());
  EXPECT_EQ(after, capacities);
}

}  // namespace
