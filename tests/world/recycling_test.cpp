// Recycling: the trigger moves one tile ahead, the rearmost tile is stripped one slot index, item
// or building per frame, dressed and put down in front; buildings take their slots by kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "world/item_pattern_draw.h"
#include "world_fixture.h"

namespace {

using plat::Vec3;
using tr::TypeItem;
using world_test::slots;
using world_test::WorldFixture;

class Recycling : public WorldFixture {
 protected:
  void configure() {
    addBuildingKind("House");
    addItemKind("Coin", TypeItem::Coin);
    tr::SetBuilding houses;
    houses.stateBuilding_Left = {1, 0, 1, 0, 0, 0, 0, 0};
    generator.patternBuilding = {houses};
    tr::SetItem coins;
    coins.itemType_Middle = slots(0, 1, 1);
    generator.patternItem = {coins};
  }
};

TEST_F(Recycling, TheNthRecyclingCarriesTheRearTileToTheFront) {
  configure();
  buildWorld();
  plat::Object& runner = addRunner(-5);
  for (int n = 1; n <= 5; ++n) {
    const auto rearmost = generator.queneFloor.front();
    runner.setPosition(Vec3(0, 0, 32.0f * n + 32));  // the trigger's place before this cycle
    finishCycle();
    std::vector<float> expected;
    for (int k = 0; k < 4; ++k)
      expected.push_back(32.0f * n + 32 + 32 * k);
    EXPECT_EQ(tileZs(), expected) << "cycle " << n;
    EXPECT_EQ(generator.queneFloor.back(), rearmost) << "cycle " << n;
    EXPECT_EQ(generator.posFloorLast.z, 32.0f * n + 160);
    EXPECT_EQ(triggerZ(), 32.0f * n + 64);
    EXPECT_EQ(generator.colSpawnCheck->nextPos, 32.0f * n + 64);
  }
}

TEST_F(Recycling, StrippingTakesOneFramePerSlotIndexItemAndBuilding) {
  configure();
  buildWorld();
  const tr::QueueFloor& tile = *generator.queneFloor.front();
  const size_t items = tile.getItem.size(), buildings = tile.getBuilding.size();
  ASSERT_EQ(items, 2u);
  ASSERT_EQ(buildings, 2u);
  std::vector<plat::Handle<plat::Object>> itemObjects;
  for (const auto& item : tile.getItem)
    itemObjects.emplace_back(&item->object());
  addRunner(64);
  step();  // finds the runner
  step();  // raises the flag: the first slot index is cleared
  const int slotFrames = 8 + 31;
  step(slotFrames - 1);
  EXPECT_NE(itemObjects[0]->position(), generator.posStart);
  step();
  EXPECT_EQ(itemObjects[0]->position(), generator.posStart);
  EXPECT_NE(itemObjects[1]->position(), generator.posStart);
  step();
  EXPECT_EQ(itemObjects[1]->position(), generator.posStart);
  // Then one frame per building, a frame to place buildings, a frame to place items, and the
  // tile goes down in front.
  const auto carried = generator.queneFloor.front();
  step(static_cast<int>(buildings) + 2);
  EXPECT_EQ(carried->floorObj->position().z, 32);
  step();
  EXPECT_EQ(carried->floorObj->position().z, 160);
}

TEST_F(Recycling, FreedCopiesQueueBehindTheOldestFreeOnes) {
  configure();
  buildWorld();
  // 2 coins a tile: 9 copies; the start-up tiles took copies 0 to 7, copy 8 is still free.
  auto& pool = generator.item_Type_Script[0].itemList;
  ASSERT_EQ(pool.size(), 1u);
  EXPECT_EQ(pool[0]->object().name(), "Item[0][8]");
  addRunner(64);
  finishCycle();
  const auto& dressed = *generator.queneFloor.back();
  ASSERT_EQ(dressed.getItem.size(), 2u);
  EXPECT_EQ(dressed.getItem[0]->object().name(), "Item[0][8]");
  EXPECT_EQ(dressed.getItem[1]->object().name(), "Item[0][0]");
  ASSERT_EQ(pool.size(), 1u);
  EXPECT_EQ(pool[0]->object().name(), "Item[0][1]");
}

TEST_F(Recycling, RecycledTilesDrawTheirItemPatternFromAllPatterns) {
  configure();
  tr::SetItem other;
  other.itemType_Left = slots(3, 3, 1);
  generator.patternItem.push_back(other);
  buildWorld();
  plat::Object& runner = addRunner(-5);
  bool sawOther = false;
  for (int n = 1; n <= 12 && !sawOther; ++n) {
    runner.setPosition(Vec3(0, 0, triggerZ()));
    finishCycle();
    sawOther = generator.randomItem == 1;
  }
  EXPECT_TRUE(sawOther);
}

// Building pattern k puts k + 1 houses on a tile and item pattern k puts k + 1 coins, so that a
// tile's dressing tells which patterns it drew. The parameter is isRandomPattern.
class PatternDraws : public WorldFixture, public ::testing::WithParamInterface<bool> {
 protected:
  static constexpr int kBuildingPatterns = 3;
  static constexpr int kItemPatterns = 4;
  static constexpr int kDefaultItemPattern = 2;
  using Dressing = std::pair<size_t, size_t>;  // buildings, items

  PatternDraws() {
    addBuildingKind("House");
    addItemKind("Coin", TypeItem::Coin);
    generator.patternBuilding.clear();
    generator.patternItem.clear();
    for (int k = 0; k < kBuildingPatterns; ++k) {
      tr::SetBuilding houses;
      std::fill_n(houses.stateBuilding_Left.begin(), k + 1, 1);
      generator.patternBuilding.push_back(houses);
    }
    for (int k = 0; k < kItemPatterns; ++k) {
      tr::SetItem coins;
      coins.itemType_Middle = slots(0, k, 1);
      generator.patternItem.push_back(coins);
    }
    generator.isRandomPattern = GetParam();
    generator.defaulPattern = kDefaultItemPattern;
  }

  static Dressing DressingOf(const tr::QueueFloor& tile) {
    return {tile.getBuilding.size(), tile.getItem.size()};
  }
};

TEST_P(PatternDraws, EveryTileDrawsItsBuildingPatternThenItsItemPattern) {
  // The same generator, drawing in the order every tile must draw in.
  plat::Random replay = engine.random();
  std::vector<Dressing> expected, dressed;
  buildWorld();
  // The item draw avoids the pattern of the tile before (without tiers: from every pattern).
  int previous = -1;
  auto drawItem = [&] {
    return previous = tr::drawItemPattern(generator.patternItem, {}, 0, previous, replay);
  };
  // Start-up tiles: both draws are made; without isRandomPattern the items are the default's.
  for (const auto& tile : generator.queneFloor) {
    const int building = replay.range(0, kBuildingPatterns);
    const int item = drawItem();
    if (!GetParam()) previous = kDefaultItemPattern;
    expected.push_back({building + 1, (GetParam() ? item : kDefaultItemPattern) + 1});
    dressed.push_back(DressingOf(*tile));
  }
  // Recycled tiles: both drawn at random, whatever isRandomPattern says.
  plat::Object& runner = addRunner(-5);
  for (int n = 0; n < 8; ++n) {
    runner.setPosition(Vec3(0, 0, triggerZ()));
    finishCycle();
    const int building = replay.range(0, kBuildingPatterns);
    const int item = drawItem();
    expected.push_back({building + 1, item + 1});
    dressed.push_back(DressingOf(*generator.queneFloor.back()));
  }
  EXPECT_EQ(dressed, expected);
}

INSTANTIATE_TEST_SUITE_P(RandomOrDefaultStart, PatternDraws, ::testing::Bool());

TEST_F(Recycling, ARunnerAtTheAdvancedTriggerHasTheTileLaidInThatFrame) {
  configure();
  buildWorld();
  plat::Object& runner = addRunner(64);
  step();  // finds the runner
  step();  // raises the flag: the cycle starts, one step per frame
  step(3);
  const auto carried = generator.queneFloor.front();
  ASSERT_EQ(carried->floorObj->position().z, 32);
  ASSERT_EQ(triggerZ(), 96);
  // The runner outruns the stripping: in the frame in which it reaches the advanced trigger the
  // rest of the cycle runs at once, and the next cycle starts.
  runner.setPosition(Vec3(0, 0, 96));
  step();
  EXPECT_EQ(carried->floorObj->position().z, 160);
  EXPECT_EQ(carried->getItem.size(), 2u);
  EXPECT_EQ(carried->getBuilding.size(), 2u);
  EXPECT_EQ(generator.DressingFloor(), nullptr);
  EXPECT_EQ(tileZs(), (std::vector<float>{64, 96, 128, 160}));
  EXPECT_EQ(generator.posFloorLast.z, 192);
  EXPECT_EQ(triggerZ(), 128);
  EXPECT_FALSE(generator.colSpawnCheck->isCollision);
  // The new cycle is paced again while the runner stays short of its trigger.
  const auto next = generator.queneFloor.front();
  step(10);
  EXPECT_EQ(next->floorObj->position().z, 64);
  EXPECT_EQ(generator.queneFloor.front(), next);
}

struct Pace {
  float speed;
  float dt;
};

class RoadAhead : public world_test::WorldFixture, public ::testing::WithParamInterface<Pace> {};

// A runner carried along at a steady speed, at the frame times the fronts allow: every frame it
// stands on a laid tile and the laid road goes on without a gap for at least a tile beyond it.
TEST_P(RoadAhead, NeverRunsOutAtAnySpeedAndFrameTime) {
  const Pace pace = GetParam();
  addBuildingKind("House");
  addItemKind("Coin", TypeItem::Coin);
  tr::SetBuilding houses;
  houses.stateBuilding_Left = {1, 1, 1, 1, 1, 1, 1, 1};
  houses.stateBuilding_Right = {1, 1, 1, 1, 1, 1, 1, 1};
  generator.patternBuilding = {houses};
  tr::SetItem coins;
  coins.itemType_Middle = slots(0, 30, 1);
  coins.itemType_Left = slots(0, 30, 1);
  generator.patternItem = {coins};
  buildWorld();
  plat::Object& runner = addRunner(0);
  const float tile = generator.nextPosFloor;
  int cycles = 0;
  // z counts along the run; the world may shift back toward the origin on the way.
  for (double z = 0; z < 1500; z += pace.speed * pace.dt) {
    runner.setPosition(Vec3(0, 0, static_cast<float>(z + engine.origin().shifted().z)));
    engine.step(pace.dt);
    const float at = runner.position().z;
    const std::vector<float> zs = tileZs();
    for (size_t t = 1; t < zs.size(); ++t)
      ASSERT_EQ(zs[t], zs[t - 1] + tile) << "a gap in the road with the runner at z = " << z;
    if (at >= zs.front() - tile / 2)
      ASSERT_GE(zs.back() + tile / 2, at + tile) << "the road runs out at z = " << z;
    cycles = static_cast<int>((zs.front() - engine.origin().shifted().z - tile) / tile);
  }
  EXPECT_GE(cycles, 1500 / 32 - 4);
}

INSTANTIATE_TEST_SUITE_P(SpeedsAndFrameTimes, RoadAhead,
                         ::testing::Values(Pace{5, 1.0f / 60}, Pace{20, 1.0f / 60},
                                           Pace{45, 1.0f / 60}, Pace{20, 1.0f / 30},
                                           Pace{45, 1.0f / 30}, Pace{20, 0.05f}, Pace{45, 0.05f},
                                           Pace{20, 0.1f}, Pace{45, 0.1f}, Pace{80, 0.1f}));

// Building kinds: 1 a house, 2 a tower, two free copies of each.
class BuildingPlacement : public ::testing::Test {
 protected:
  BuildingPlacement()
      : generator(*engine.scene().createObject("World").addComponent<tr::PatternSystem>()) {
    generator.building_Pref = {&engine.templates().createObject("House"),
                               &engine.templates().createObject("Tower")};
    for (int kind : {0, 0, 1, 1}) {
      plat::Object& copy = engine.scene().createObject("Copy");
      auto* building = copy.addComponent<tr::Building>();
      building->buildIndex = kind;
      generator.building_Script.emplace_back(building);
    }
    tile.floorObj = &engine.scene().createObject("Tile");
    tile.floorObj->setPosition(Vec3(0, 0, 96));
    tile.floorClass = std::make_shared<tr::Floor>();
    tile.floorClass->floor_Slot_Left.assign(8, false);
    tile.floorClass->floor_Slot_Right.assign(8, false);
    tile.floorItemSlotClass = std::make_shared<tr::FloorItemSlot>();
  }

  plat::Engine engine;
  tr::PatternSystem& generator;
  tr::QueueFloor tile;
};

TEST_F(BuildingPlacement, CopiesTakeTheLowestLeftSlotOfTheirKindFirst) {
  tr::SetBuilding pattern;
  pattern.stateBuilding_Left = {1, 0, 2, 0, 1, 0, 0, 0};
  pattern.stateBuilding_Right = {0, 0, 0, 0, 0, 0, 1, 0};
  generator.patternBuilding = {pattern};
  generator.AddBuildingToFloor(tile);
  const auto& copies = generator.building_Script;
  ASSERT_EQ(tile.getBuilding.size(), 3u);
  EXPECT_EQ(tile.getBuilding[0], copies[0]);
  EXPECT_EQ(tile.getBuilding[1], copies[1]);
  EXPECT_EQ(tile.getBuilding[2], copies[2]);
  EXPECT_EQ(copies[0]->object().localPosition(), Vec3(-3, 0, 12));
  EXPECT_EQ(copies[1]->object().localPosition(), Vec3(-3, 0, -4));
  EXPECT_EQ(copies[2]->object().localPosition(), Vec3(-3, 0, 4));
  EXPECT_EQ(copies[0]->object().parent(), tile.floorObj.get());
  EXPECT_EQ(copies[0]->object().eulerAngles(), Vec3(0, 180, 0));
  EXPECT_FALSE(copies[3]->buildingActive);
  // Both houses were placed when right slot 6's turn came.
  EXPECT_FALSE(tile.floorClass->floor_Slot_Right[6]);
  EXPECT_EQ(tile.floorClass->floor_Slot_Left,
            (std::vector<bool>{true, false, true, false, true, false, false, false}));
}

TEST_F(BuildingPlacement, RightRowFacesTheRoadFromTheOtherSide) {
  tr::SetBuilding pattern;
  pattern.stateBuilding_Left.assign(8, 0);
  pattern.stateBuilding_Right = {2, 0, 0, 0, 0, 0, 0, 9};  // 9 names no template
  generator.patternBuilding = {pattern};
  generator.AddBuildingToFloor(tile);
  ASSERT_EQ(tile.getBuilding.size(), 1u);
  EXPECT_EQ(tile.getBuilding[0], generator.building_Script[2]);
  EXPECT_EQ(tile.getBuilding[0]->object().position(), Vec3(3, 0, 96 + 16));
  EXPECT_EQ(tile.getBuilding[0]->object().eulerAngles(), Vec3(0, 0, 0));
  EXPECT_FALSE(tile.floorClass->floor_Slot_Right[7]);
}

TEST_F(BuildingPlacement, ResetTakesACopyOffItsTileWhereItStands) {
  tr::SetBuilding pattern;
  pattern.stateBuilding_Left = {1, 0, 0, 0, 0, 0, 0, 0};
  generator.patternBuilding = {pattern};
  generator.AddBuildingToFloor(tile);
  tr::Building& copy = *generator.building_Script[0];
  ASSERT_TRUE(copy.buildingActive);
  ASSERT_EQ(copy.object().parent(), tile.floorObj.get());
  copy.Reset();
  EXPECT_FALSE(copy.buildingActive);
  EXPECT_EQ(copy.object().parent(), nullptr);
  EXPECT_EQ(copy.object().position(), Vec3(-3, 0, 96 + 12));
  // The tile is not touched: it gives its list back when it is stripped.
  EXPECT_EQ(tile.getBuilding.size(), 1u);
}

TEST_F(BuildingPlacement, ACopyStandingOnAnotherTileIsNotTaken) {
  generator.building_Script[0]->buildingActive = true;
  tr::SetBuilding pattern;
  pattern.stateBuilding_Left = {1, 1, 0, 0, 0, 0, 0, 0};
  generator.patternBuilding = {pattern};
  generator.AddBuildingToFloor(tile);
  ASSERT_EQ(tile.getBuilding.size(), 1u);
  EXPECT_EQ(tile.getBuilding[0], generator.building_Script[1]);
  EXPECT_EQ(tile.floorClass->floor_Slot_Left[0], true);
  EXPECT_EQ(tile.floorClass->floor_Slot_Left[1], false);
}

}  // namespace
