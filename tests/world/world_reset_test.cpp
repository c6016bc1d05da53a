// The world reset: everything parked and given back (collected items included), the road laid out
// again in queue order, and the two ways an interrupted cycle could spoil the new layout.
#include <gtest/gtest.h>

#include "world_fixture.h"

namespace {

using plat::Vec3;
using tr::TypeItem;
using world_test::line;
using world_test::slots;
using world_test::WorldFixture;

class WorldReset : public WorldFixture {
 protected:
  void SetUp() override {
    addBuildingKind("House");
    addBuildingKind("Tower");
    addItemKind("Coin", TypeItem::Coin);
    addItemKind("Block", TypeItem::Obstacle);
    tr::SetBuilding pattern;
    pattern.stateBuilding_Left = {1, 2, 1, 0, 0, 0, 0, 0};
    pattern.stateBuilding_Right = {0, 0, 0, 0, 2, 0, 0, 0};
    generator.patternBuilding = {pattern};
    tr::SetItem items;
    items.itemType_Middle = slots(0, 5, 1);
    items.itemType_Right = line({{10, 2}});
    generator.patternItem = {items};
    buildWorld();
    runner = &addRunner(-5);
  }

  // Recycles until `cycles` tiles have been carried to the front.
  void recycle(int cycles) {
    for (int n = 1; n <= cycles; ++n) {
      runner->setPosition(Vec3(0, 0, triggerZ()));
      finishCycle();
    }
  }

  // Steps until the tile stripped by the current cycle has been taken off the queue.
  void stepUntilDressing() {
    for (int i = 0; i < 500 && generator.runningRoutines("AddBuilding") == 0; ++i)
      step();
    ASSERT_EQ(generator.runningRoutines("AddBuilding"), 1);
    ASSERT_EQ(generator.queneFloor.size(), 3u);
  }

  // Right after a reset: the new layout has dressed its first tile at once (its first step runs
  // within the reset); every other tile is bare, and every copy not on that tile is free, parked
  // and in its pool.
  void expectEverythingParked() {
    const tr::QueueFloor& first = *generator.queneFloor.front();
    for (size_t t = 1; t < generator.queneFloor.size(); ++t) {
      const tr::QueueFloor& tile = *generator.queneFloor[t];
      EXPECT_TRUE(tile.getItem.empty());
      EXPECT_TRUE(tile.getBuilding.empty());
      for (const auto* slots :
           {&tile.floorClass->floor_Slot_Left, &tile.floorClass->floor_Slot_Right,
            &tile.floorItemSlotClass->floor_Slot_Middle,
            &tile.floorItemSlotClass->floor_Slot_Right})
        EXPECT_EQ(*slots, std::vector<bool>(slots->size(), false));
    }
    auto onFirst = [&](const auto& list, const auto* thing) {
      for (const auto& h : list)
        if (h.get() == thing) return true;
      return false;
    };
    for (const auto& building : generator.building_Script) {
      if (onFirst(first.getBuilding, building.get())) {
        EXPECT_EQ(building->object().parent(), first.floorObj.get());
        continue;
      }
      EXPECT_FALSE(building->buildingActive);
      EXPECT_EQ(building->object().parent(), nullptr);
      EXPECT_EQ(building->object().position(), generator.posStart);
    }
    std::vector<size_t> free(generator.item_Type_Script.size(), 0);
    for (const auto& object : generator.item_Obj) {
      const auto* item = object->getComponent<tr::Item>();
      if (onFirst(first.getItem, item)) {
        EXPECT_EQ(object->parent(), first.floorObj.get());
        continue;
      }
      ++free[item->itemID - 1];
      EXPECT_FALSE(item->itemActive);
      EXPECT_EQ(object->parent(), nullptr);
      EXPECT_EQ(object->position(), generator.posStart);
    }
    for (size_t k = 0; k < free.size(); ++k)
      EXPECT_EQ(generator.item_Type_Script[k].itemList.size(), free[k]) << "kind " << k + 1;
  }

  // Runs the new layout to its end.
  void layOut() {
    for (int i = 0; i < 200 && generator.runningRoutines("SetPosStarter") > 0; ++i)
      step();
    ASSERT_EQ(generator.runningRoutines("SetPosStarter"), 0);
  }

  plat::Object* runner = nullptr;
};

TEST_F(WorldReset, GivesEverythingBackInTheSameFrame) {
  recycle(2);
  // One coin collected, one pulled in by the magnet and reset: both still listed on their tile.
  generator.queneFloor[1]->getItem[0]->HideObj();
  generator.queneFloor[2]->getItem[1]->Reset();
  generator.Reseted();
  expectEverythingParked();
  EXPECT_EQ(triggerZ(), 32);
  EXPECT_EQ(generator.posFloorLast.z, 32);
  EXPECT_EQ(generator.nextPosFloor, 32);
  EXPECT_EQ(generator.runningRoutines("WaitCheckFloor"), 0);
}

TEST_F(WorldReset, LaysTheSameTilesOutAgainInQueueOrder) {
  recycle(3);
  std::vector<plat::Handle<plat::Object>> order;
  for (const auto& tile : generator.queneFloor)
    order.push_back(tile->floorObj);
  const auto created = engine.scene().objectsCreated();
  generator.Reseted();
  runner->setPosition(Vec3(0, 0, -5));  // as the runner's own reset does
  layOut();
  EXPECT_EQ(tileZs(), (std::vector<float>{32, 64, 96, 128}));
  for (size_t t = 0; t < order.size(); ++t)
    EXPECT_EQ(generator.queneFloor[t]->floorObj, order[t]);
  EXPECT_EQ(triggerZ(), 64);
  EXPECT_EQ(generator.posFloorLast.z, 160);
  EXPECT_EQ(engine.scene().objectsCreated(), created);
  EXPECT_TRUE(generator.loadingComplete);
  for (const auto& tile : generator.queneFloor)
    EXPECT_EQ(tile->getItem.size(), 7u);
}

TEST_F(WorldReset, ATileTakenOffTheQueueForDressingComesBackBare) {
  runner->setPosition(Vec3(0, 0, 64));
  stepUntilDressing();
  step();  // buildings and items placed: it would go down in the next frame
  generator.Reseted();
  ASSERT_EQ(generator.queneFloor.size(), 4u);
  expectEverythingParked();
  runner->setPosition(Vec3(0, 0, -5));
  layOut();
  EXPECT_EQ(tileZs(), (std::vector<float>{32, 64, 96, 128}));
  for (const auto& tile : generator.queneFloor) {
    EXPECT_EQ(tile->getItem.size(), 7u);
    EXPECT_EQ(tile->getBuilding.size(), 4u);
  }
}

TEST_F(WorldReset, AFlagRaisedBeforeTheResetDoesNotRecycleTheNewRoad) {
  // No poll runs while the road is laid out: a runner past the trigger leaves its flag raised.
  generator.Reseted();
  runner->setPosition(Vec3(0, 0, 100));
  step(6);
  ASSERT_EQ(generator.runningRoutines("SetPosStarter"), 1);
  ASSERT_TRUE(generator.colSpawnCheck->isCollision);
  generator.Reseted();
  runner->setPosition(Vec3(0, 0, -5));  // as the runner's own reset does
  EXPECT_FALSE(generator.colSpawnCheck->isCollision);
  layOut();
  step(120);
  EXPECT_EQ(tileZs(), (std::vector<float>{32, 64, 96, 128}));
}

TEST_F(WorldReset, BeforeTheBuildHasMadeTheRoadThereIsNothingToReset) {
  plat::Object& other = engine.scene().createObject("Second");
  auto& fresh = *other.addComponent<tr::PatternSystem>();
  fresh.floor_Pref = generator.floor_Pref;
  fresh.spawnObj_Pref = generator.spawnObj_Pref;
  step(2);
  fresh.Reseted();
  for (int i = 0; i < 300 && !fresh.loadingComplete; ++i)
    step();
  EXPECT_TRUE(fresh.loadingComplete);
}

}  // namespace
