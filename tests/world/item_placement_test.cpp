// Item placement by lane: first-in first-out pools, the placing order when a pool runs dry,
// heights, the demand counters and the give-back.
#include <gtest/gtest.h>

#include "world_fixture.h"

namespace {

using plat::Vec2;
using plat::Vec3;
using tr::TypeItem;
using world_test::Entry;
using world_test::line;
using world_test::slots;
using world_test::WorldFixture;

class ItemPlacement : public WorldFixture {
 protected:
  // Kind 1 a coin, kind 2 an obstacle.
  void addCoinAndObstacle() {
    // The order of these calls gives the kind numbers. Slot entries count kinds from 1, while
    // pools, counters and copy names count from 0, so the obstacle is kind 2 but
    // item_Type_Script[1].
    addItemKind("Coin", TypeItem::Coin);
    addItemKind("Block", TypeItem::Obstacle);
  }
  // The front of the queue is the rearmost tile. It is dressed first at start-up and therefore
  // gets the oldest copies.
  const tr::QueueFloor& firstTile() const { return *generator.queneFloor.front(); }
  // Keeps the order of getItem, which is the order of placing, so a comparison checks the serving
  // order as well as the places.
  std::vector<Vec3> localPositions(const tr::QueueFloor& tile) const {
    std::vector<Vec3> out;
    for (const auto& item : tile.getItem)
      out.push_back(item->object().localPosition());
    return out;
  }
};

TEST_F(ItemPlacement, MiddleLineExample) {
  addCoinAndObstacle();
  tr::SetItem pattern;
  // Each entry is slot, kind and an optional height. Slot k lies at z = 15 - k, so slot 10 lands
  // at 5 and slot 20 at -5.
  pattern.itemType_Middle = line({{0, 1},
                                  {1, 1},
                                  {2, 1},
                                  {3, 1},
                                  {4, 1},
                                  {10, 2},
                                  {20, 1, 1.5f},
                                  {21, 1, 1.5f},
                                  {22, 1, 1.5f}});
  generator.patternItem = {pattern};
  buildWorld();
  const auto& tile = firstTile();
  EXPECT_EQ(localPositions(tile), (std::vector<Vec3>{{0, 0, 15},
                                                     {0, 0, 14},
                                                     {0, 0, 13},
                                                     {0, 0, 12},
                                                     {0, 0, 11},
                                                     {0, 0, 5},
                                                     {0, 1.5f, -5},
                                                     {0, 1.5f, -6},
                                                     {0, 1.5f, -7}}));
  // Slots are served in order and each takes the oldest free copy: the first eight coins.
  for (int n = 0; n < 5; ++n)
    EXPECT_EQ(tile.getItem[n]->object().name(), "Item[0][" + std::to_string(n) + "]");
  // Copies are numbered within their kind, so the obstacle in sixth place is copy 0 of its own
  // pool and does not use up a coin number.
  EXPECT_EQ(tile.getItem[5]->object().name(), "Item[1][0]");
  EXPECT_EQ(tile.getItem[8]->object().name(), "Item[0][7]");
  for (const auto& item : tile.getItem) {
    EXPECT_TRUE(item->itemActive);
    // The copy hangs under the tile's object, which is why its local position is the slot's place
    // and it travels with the tile.
    EXPECT_EQ(item->object().parent(), tile.floorObj.get());
  }
  EXPECT_TRUE(tile.floorItemSlotClass->floor_Slot_Middle[10]);
  EXPECT_FALSE(tile.floorItemSlotClass->floor_Slot_Middle[9]);
  // Nothing has been given back yet: the counters add up over the four start-up tiles.
  EXPECT_EQ(generator.amount_Item_Pattern_Middle, (std::vector<int>{4 * 8, 4 * 1}));
  EXPECT_EQ(generator.amount_Item_Pattern_Left, (std::vector<int>{0, 0}));
}

// One slot entry, with the kind in x and the height in y, and whether it should place an item.
struct EntryCase {
  const char* name;
  Vec2 entry;
  bool placed;
  float height;
};

class EntryKinds : public ItemPlacement, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(EntryKinds, OnlyAWholeKindNumberPlacesAnItemAtItsHeight) {
  addCoinAndObstacle();
  tr::SetItem pattern;
  pattern.itemType_Right = line({{30, 1}});  // keeps every kind's pool at the same size
  pattern.itemType_Left = line({{30, 2}});
  // Slot 7 of this line is at x 0.9 and z 15 - 7 = 8. Only this entry differs between the cases.
  pattern.itemType_SubRight[7] = GetParam().entry;
  generator.patternItem = {pattern};
  buildWorld();
  const auto& tile = firstTile();
  EXPECT_EQ(tile.floorItemSlotClass->floor_Slot_SubRight[7], GetParam().placed);
  if (GetParam().placed) {
    // The Left and Right items are there in each case; the tested entry adds the third. Lines are
    // served from left to right, so it comes second, at index 1.
    ASSERT_EQ(tile.getItem.size(), 3u);
    EXPECT_EQ(tile.getItem[1]->object().localPosition(), Vec3(0.9f, GetParam().height, 8));
  } else {
    EXPECT_EQ(tile.getItem.size(), 2u);
  }
}

// With two kinds set up, 3 is the first number past the end. The fraction 2.5 must not be rounded
// to a neighbouring kind, and kind 0 places nothing even with a height.
INSTANTIATE_TEST_SUITE_P(Entries, EntryKinds,
                         ::testing::Values(EntryCase{"raised obstacle", {2, 1.5f}, true, 1.5f},
                                           EntryCase{"coin on the ground", {1, 0}, true, 0},
                                           EntryCase{"fraction", {2.5f, 0}, false, 0},
                                           EntryCase{"no kind", {0, 3}, false, 0},
                                           EntryCase{"beyond the kinds", {3, 0}, false, 0}),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           // GoogleTest accepts only letters, digits and underscores in parameter
                           // names, so the spaces have to go.
                           for (char& c : name)
                             if (c == ' ') c = '_';
                           return name;
                         });

TEST_F(ItemPlacement, EdgeSlotsOfTheLanes) {
  addCoinAndObstacle();
  tr::SetItem pattern;
  pattern.itemType_Middle = line({{0, 1}});
  pattern.itemType_Right = line({{30, 1, 2}});
  generator.patternItem = {pattern};
  buildWorld();
  // The first and last of the 31 slots are at z 15 and -15, so the lines span 30 units around the
  // tile's centre.
  EXPECT_EQ(localPositions(firstTile()), (std::vector<Vec3>{{0, 0, 15}, {1.8f, 2, -15}}));
}

TEST_F(ItemPlacement, WhenAPoolRunsDryTheLinesServedFirstGetTheCopies) {
  addCoinAndObstacle();
  // Three lane coins a tile make a pool of 13, but a tile asks for four: the last tile gets one,
  // which goes to the Left line although its slot lies behind the others.
  tr::SetItem pattern;
  // The lines are filled in here from right to left, with Left's slot the farthest back, so
  // neither the order of setting nor the slot index can explain who is served first.
  pattern.itemType_Right = line({{0, 1}});
  pattern.itemType_Middle = line({{1, 1}});
  pattern.itemType_SubLeft = line({{2, 1}});
  pattern.itemType_Left = line({{20, 1}});
  generator.patternItem = {pattern};
  buildWorld();
  // Only Left, Middle and Right count: 3 coins times 4 tiles, plus one spare. The first three
  // tiles take 4 each, which makes 12 and leaves one copy for the last.
  ASSERT_EQ(generator.amountItemSpawn[0], 13);
  for (int t = 0; t < 3; ++t)
    EXPECT_EQ(generator.queneFloor[t]->getItem.size(), 4u);
  const auto& last = *generator.queneFloor[3];
  EXPECT_EQ(localPositions(last), (std::vector<Vec3>{{-1.8f, 0, -5}}));
  EXPECT_EQ(localPositions(*generator.queneFloor[0]),
            (std::vector<Vec3>{{-1.8f, 0, -5}, {-0.9f, 0, 13}, {0, 0, 14}, {1.8f, 0, 15}}));
}

TEST_F(ItemPlacement, SubLinesDoNotSizeThePools) {
  addCoinAndObstacle();
  tr::SetItem pattern;
  pattern.itemType_SubLeft = slots(3, 6, 1);
  generator.patternItem = {pattern};
  buildWorld();
  // The lane lines ask for no coins, so the pool is only the spare copy: 0 times 4 plus 1. The
  // first tile puts it in slot 3, at z 15 - 3 = 12, and the other tiles find the pool empty.
  ASSERT_EQ(generator.amountItemSpawn[0], 1);
  EXPECT_EQ(localPositions(firstTile()), (std::vector<Vec3>{{-0.9f, 0, 12}}));
  for (int t = 1; t < 4; ++t)
    EXPECT_TRUE(generator.queneFloor[t]->getItem.empty());
}

TEST_F(ItemPlacement, AGiveBackZeroesEveryCounterAndQueuesTheCopyLast) {
  addCoinAndObstacle();
  tr::SetItem pattern;
  pattern.itemType_Left = line({{0, 1}, {5, 2}});
  pattern.itemType_SubRight = line({{3, 2}});
  generator.patternItem = {pattern};
  buildWorld();
  // Without a count above zero beforehand, the zeros checked below would prove nothing about the
  // give-back.
  ASSERT_GT(generator.amount_Item_Pattern_SubRight[1], 0);
  auto& tile = *generator.queneFloor.front();
  // Left is served before SubRight, so index 0 is the coin in slot 0 and index 1 the obstacle in
  // slot 5 of Left.
  tr::Item& obstacle = *tile.getItem[1];
  ASSERT_EQ(obstacle.itemID, 2);
  obstacle.itemActive = false;
  generator.ReturnItemWithType(obstacle);
  // One returned obstacle clears the counts of both kinds in all five lines, so the counters
  // cannot be read as the number of items now on the road.
  for (const auto* counters :
       {&generator.amount_Item_Pattern_Left, &generator.amount_Item_Pattern_SubLeft,
        &generator.amount_Item_Pattern_Middle, &generator.amount_Item_Pattern_SubRight,
        &generator.amount_Item_Pattern_Right})
    EXPECT_EQ(*counters, (std::vector<int>{0, 0}));
  EXPECT_EQ(generator.item_Type_Script[1].itemList.back(), &obstacle);
  // The coin pool keeps its one spare (5 copies, 4 placed): returning an obstacle must not touch
  // another kind's queue.
  EXPECT_EQ(generator.item_Type_Script[0].itemList.size(), 1u);
}

TEST_F(ItemPlacement, ReturnItemOnlyTakesACopyOfItsOwnKind) {
  addCoinAndObstacle();
  buildWorld();
  // Nothing is placed on the road here, yet a pool still has its spare copy, so there is a front
  // coin to hand back.
  tr::Item& coin = *generator.item_Type_Script[0].itemList.front();
  const size_t obstacles = generator.item_Type_Script[1].itemList.size();
  // The coin is kind 1 but is offered as kind 2. The call must leave the obstacle queue as it was,
  // or a later obstacle slot would be given a coin.
  generator.ReturnItem(coin, 2);
  EXPECT_EQ(generator.item_Type_Script[1].itemList.size(), obstacles);
}

TEST_F(ItemPlacement, CollectedItemsComeBackWhenTheirTileIsStripped) {
  addCoinAndObstacle();
  tr::SetItem pattern;
  pattern.itemType_Middle = line({{0, 1}});
  generator.patternItem = {pattern};
  buildWorld();
  tr::Item& coin = *generator.queneFloor.front()->getItem[0];
  coin.HideObj();  // what collecting it does
  // Hiding takes the copy off the tile's object but does not queue it. It reaches the pool only
  // when the tile that placed it is stripped.
  ASSERT_EQ(coin.object().parent(), nullptr);
  plat::Object& runner = addRunner(64);
  finishCycle();
  // The pool had one copy left (5 copies, 4 tiles): the collected coin is behind it, so the
  // recycled tile takes the never-used copy and the collected coin waits its turn.
  const auto& pool = generator.item_Type_Script[0].itemList;
  ASSERT_EQ(pool.size(), 1u);
  EXPECT_EQ(pool[0], &coin);
  EXPECT_FALSE(coin.itemActive);
  // A stripped copy is parked at posStart until it is placed again.
  EXPECT_EQ(coin.object().position(), generator.posStart);
  // The first cycle moved the trigger on by one tile, from 64 to 96, so the runner must go there
  // to start the second. That cycle's stripped coin queues behind this one, which is now the
  // oldest and is placed.
  runner.setPosition(Vec3(0, 0, 96));
  finishCycle();
  EXPECT_EQ(generator.queneFloor.back()->getItem[0], &coin);
  EXPECT_TRUE(coin.itemActive);
}

}  // namespace
