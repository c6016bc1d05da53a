// The start-up build: pool sizes, copy names, the loading progress frame by frame, the first
// layout and loadingComplete.
#include <gtest/gtest.h>

#include "world_fixture.h"

namespace {

using plat::Vec2;
using plat::Vec3;
using tr::TypeItem;
using world_test::slots;
using world_test::WorldFixture;

// Tests of the start-up build, each on a fresh engine and generator from WorldFixture. configure()
// only fills in templates and patterns; the build itself runs while frames are stepped, so a test
// can still change the setup between configure() and its first frame. buildWorld() then steps
// until loadingComplete, while tests of the progress or the timing step frame by frame. The
// expected pool sizes, names and indices all follow from the patterns set in configure(), so a
// change there has to be carried into those numbers.
class StartupBuild : public WorldFixture {
 protected:
  // Two building kinds, three item kinds (the third used by no pattern), two patterns of each.
  void configure() {
    // The order of these calls fixes the kind numbers. Pattern entries count kinds from 1 and use
    // 0 for an empty slot, so 1 is House or Coin, 2 is Tower or Block and 3 is Magnet.
    addBuildingKind("House");
    addBuildingKind("Tower");
    addItemKind("Coin", TypeItem::Coin);
    addItemKind("Block", TypeItem::Obstacle);
    addItemKind("Magnet", TypeItem::ItemMagnet);
    tr::SetBuilding houses;
    houses.stateBuilding_Left = {1, 1, 0, 1, 0, 0, 0, 0};
    houses.stateBuilding_Right = {0, 0, 1, 0, 0, 0, 0, 0};  // 4 houses
    tr::SetBuilding mixed;
    mixed.stateBuilding_Left = {2, 0, 0, 0, 0, 0, 0, 0};
    mixed.stateBuilding_Right = {1, 2, 0, 0, 0, 0, 0, 0};  // 1 house, 2 towers
    generator.patternBuilding = {houses, mixed};
    tr::SetItem coinsOnLanes;
    coinsOnLanes.itemType_Left = slots(0, 2, 1);      // 3 coins
    coinsOnLanes.itemType_Middle = slots(5, 6, 1);    // 2 coins
    coinsOnLanes.itemType_Right = slots(9, 9, 2);     // 1 block
    coinsOnLanes.itemType_SubLeft = slots(0, 20, 1);  // not counted for the pools
    tr::SetItem blocks;
    blocks.itemType_Middle = slots(0, 3, 2);  // 4 blocks
    blocks.itemType_SubRight = slots(0, 30, 2);
    generator.patternItem = {coinsOnLanes, blocks};
  }
};

TEST_F(StartupBuild, PoolsHoldTheMostDemandingPatternForEveryTilePlusOne) {
  configure();
  buildWorld();
  // Only the Left, Middle and Right lines count; an unused kind still gets one copy.
  EXPECT_EQ(generator.amountItemSpawn, (std::vector<int>{5 * 4 + 1, 4 * 4 + 1, 1}));
  // Each kind takes its own maximum over the patterns: houses max(4, 1) = 4 and towers max(0, 2) =
  // 2, giving 17 and 9 copies for four tiles.
  EXPECT_EQ(generator.amountBuildingSpawn, (std::vector<int>{4 * 4 + 1, 2 * 4 + 1}));
  // Counting the sub lines would break this: the 21 coins on SubLeft alone would raise the first
  // entry from 5 to 26.
  EXPECT_EQ(generator.itemTypeMax.item, (std::vector<int>{5, 4, 0}));
  ASSERT_EQ(generator._itemType.size(), 2u);
  EXPECT_EQ(generator._itemType[0].item, (std::vector<int>{5, 1, 0}));
  EXPECT_EQ(generator._itemType[1].item, (std::vector<int>{0, 4, 0}));
  EXPECT_EQ(generator._buildingType[1].item, (std::vector<int>{1, 2}));
  ASSERT_EQ(generator.item_Type_Script.size(), 3u);
  EXPECT_EQ(generator.building_Script.size(), 17u + 9u);
  EXPECT_EQ(generator.item_Obj.size(), 21u + 17u + 1u);
  EXPECT_EQ(generator.floor_Obj.size(), 4u);
}

TEST_F(StartupBuild, CopiesAreNamedByKindAndNumberAndCarryTheirKind) {
  configure();
  buildWorld();
  EXPECT_EQ(generator.building_Obj.front()->name(), "Building[0][0]");
  // Copies lie kind after kind in one list, so the 17 houses fill indices 0 to 16 and the first
  // tower is at 17.
  EXPECT_EQ(generator.building_Obj[17]->name(), "Building[1][0]");
  EXPECT_EQ(generator.building_Obj.back()->name(), "Building[1][8]");
  EXPECT_EQ(generator.building_Script[17]->buildIndex, 1);
  EXPECT_EQ(generator.building_Script[16]->buildIndex, 0);
  EXPECT_EQ(generator.item_Obj.front()->name(), "Item[0][0]");
  EXPECT_EQ(generator.item_Obj.back()->name(), "Item[2][0]");
  // itemID counts from 1, like the pattern entries, while the name and buildIndex count from 0:
  // Item[2][0] carries itemID 3.
  EXPECT_EQ(generator.item_Obj.back()->getComponent<tr::Item>()->itemID, 3);
  EXPECT_EQ(generator.item_Obj.front()->getComponent<tr::Item>()->itemID, 1);
  for (int t = 0; t < 4; ++t)
    EXPECT_EQ(generator.floor_Obj[t]->name(), "Floor[" + std::to_string(t) + "]");
  EXPECT_EQ(generator.colSpawnCheck->headParent, generator.spawnObj_Obj);
}

TEST_F(StartupBuild, ProgressClimbsOneKindOrTilePerFrame) {
  configure();
  const int buildingKinds = 2, itemKinds = 3, tiles = 4;
  // One entry per frame, 2 + 2 + 3 + 4 + 4 = 15 in all. The tiles appear twice, once for the steps
  // at 70 and once for those at 100.
  std::vector<float> expected{3, 9};
  expected.insert(expected.end(), buildingKinds, 10);
  expected.insert(expected.end(), itemKinds, 30);
  expected.insert(expected.end(), tiles, 70);
  expected.insert(expected.end(), tiles, 100);
  std::vector<float> seen;
  for (size_t f = 0; f < expected.size(); ++f) {
    step();
    seen.push_back(generator.loadingPercent);
  }
  EXPECT_EQ(seen, expected);
  // Reaching 100 is not the end of loading; the flag follows only after a further wait.
  EXPECT_FALSE(generator.loadingComplete);
}

TEST_F(StartupBuild, NoBuildingKindsGoStraightFromTenToTheItems) {
  addItemKind("Coin", TypeItem::Coin);
  step(2);
  EXPECT_EQ(generator.loadingPercent, 9);
  // With no building kind to spend a frame on, no frame ends at 10.
  step();
  EXPECT_EQ(generator.loadingPercent, 30);
  EXPECT_EQ(generator.item_Obj.size(), 1u);
}

TEST_F(StartupBuild, FirstLayoutPutsTilesAheadOfTheStartLine) {
  configure();
  buildWorld();
  EXPECT_EQ(tileZs(), (std::vector<float>{32, 64, 96, 128}));
  for (int t = 0; t < 4; ++t)
    EXPECT_EQ(generator.queneFloor[t]->floorObj, generator.floor_Obj[t]);
  // One tile length of 32 past the last tile at 128, where the next tile would go.
  EXPECT_EQ(generator.posFloorLast, Vec3(0, 0, 160));
  EXPECT_EQ(generator.colSpawnCheck->object().position(), Vec3(0, 0, 64));
  EXPECT_EQ(generator.runningRoutines("WaitCheckFloor"), 1);
}

TEST_F(StartupBuild, LoadingCompleteComesOneSecondAfterTheLastTile) {
  configure();
  // The size is tested first, so index 3 is read only once the fourth tile is queued.
  while (generator.queneFloor.size() < 4 || generator.queneFloor[3]->floorObj->position().z != 128)
    step();
  const double lastTile = engine.time().time();
  for (int i = 0; i < 200 && !generator.loadingComplete; ++i) {
    step();
    // The small margin keeps rounding in the summed frame times from failing a frame that lands on
    // the full second.
    if (engine.time().time() < lastTile + 1 - 1e-6) {
      EXPECT_FALSE(generator.loadingComplete) << engine.time().time() - lastTile;
    }
  }
  EXPECT_TRUE(generator.loadingComplete);
  // The wait begins in the frame after the last tile.
  EXPECT_LE(engine.time().time(), lastTile + 1 + 2 * world_test::kDt);
}

TEST_F(StartupBuild, StartTilesTakeTheDefaultItemPatternUnlessRandom) {
  configure();
  tr::SetItem third;
  third.itemType_Right = slots(30, 30, 3);
  generator.patternItem.push_back(third);
  // An index from 0, so 2 picks the pattern just added. No other pattern uses kind 3, so a magnet
  // on a tile proves the choice.
  generator.defaulPattern = 2;
  buildWorld();
  for (const auto& tile : generator.queneFloor) {
    ASSERT_EQ(tile->getItem.size(), 1u);
    EXPECT_EQ(tile->getItem[0]->itemID, 3);
    EXPECT_EQ(tile->getItem[0]->object().localPosition(), Vec3(1.8f, 0, -15));
  }
}

TEST_F(StartupBuild, BrokenConfigurationBuildsNothingAndSaysWhy) {
  configure();
  // Only indices 0 and 1 exist here.
  generator.defaulPattern = 7;
  const auto created = engine.scene().objectsCreated();
  step(120);
  EXPECT_EQ(generator.loadingPercent, 0);
  EXPECT_EQ(engine.scene().objectsCreated(), created);
  bool said = false;
  for (const auto& line : engine.log().lines())
    said = said || line.text.find("/defaulPattern") != std::string::npos;
  EXPECT_TRUE(said);
}

}  // namespace
