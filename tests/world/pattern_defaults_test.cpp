// A new generator's slot geometry and patterns, and configured lists taking their place.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "world/pattern_system.h"

namespace {

using plat::Vec3;
using tr::PatternSystem;

// Describes one slot list as a row of evenly spaced places: slot k is at x, height 0 and z =
// firstZ - step * k.
struct SlotListCase {
  const char* name;
  // A pointer to member lets one test body read whichever list the case names.
  std::vector<Vec3> PatternSystem::*list;
  size_t count;
  float x;
  float firstZ;
  float step;
};

class DefaultSlots : public ::testing::TestWithParam<SlotListCase> {};

TEST_P(DefaultSlots, FillTheTileFromItsFrontSlot) {
  // Only the constructor has run, so the lists must be complete before any set-up call.
  const PatternSystem generator;
  const SlotListCase& c = GetParam();
  const auto& slots = generator.*c.list;
  ASSERT_EQ(slots.size(), c.count);
  for (size_t k = 0; k < slots.size(); ++k)
    EXPECT_EQ(slots[k], Vec3(c.x, 0, c.firstZ - c.step * k)) << c.name << " slot " << k;
}

// The building rows are staggered by one step: the left runs from 12 to -16, the right from 16 to
// -12. The item lines share their z values, 15 to -15, and differ only in x.
INSTANTIATE_TEST_SUITE_P(
    Lists, DefaultSlots,
    ::testing::Values(
        SlotListCase{"building left", &PatternSystem::defaultPosBuilding_Left, 8, -3, 12, 4},
        SlotListCase{"building right", &PatternSystem::defaultPosBuilding_Right, 8, 3, 16, 4},
        SlotListCase{"item left", &PatternSystem::defaultPosItem_Left, 31, -1.8f, 15, 1},
        SlotListCase{"item sub left", &PatternSystem::defaultPosItem_SubLeft, 31, -0.9f, 15, 1},
        SlotListCase{"item middle", &PatternSystem::defaultPosItem_Middle, 31, 0, 15, 1},
        SlotListCase{"item sub right", &PatternSystem::defaultPosItem_SubRight, 31, 0.9f, 15, 1},
        SlotListCase{"item right", &PatternSystem::defaultPosItem_Right, 31, 1.8f, 15, 1}));

TEST(PatternDefaults, OneBareBuildingPatternAndOneEmptyItemPattern) {
  const PatternSystem generator;
  ASSERT_EQ(generator.patternBuilding.size(), 1u);
  // A 0 names no building, so this pattern leaves all eight slots bare. The zero entries of the
  // item lines below place nothing in the same way.
  EXPECT_EQ(generator.patternBuilding[0].stateBuilding_Left, std::vector<int>(8, 0));
  EXPECT_EQ(generator.patternBuilding[0].stateBuilding_Right, std::vector<int>(8, 0));
  ASSERT_EQ(generator.patternItem.size(), 1u);
  for (const auto* line :
       {&generator.patternItem[0].itemType_Left, &generator.patternItem[0].itemType_SubLeft,
        &generator.patternItem[0].itemType_Middle, &generator.patternItem[0].itemType_SubRight,
        &generator.patternItem[0].itemType_Right})
    EXPECT_EQ(*line, std::vector<plat::Vec2>(31, plat::Vec2(0)));
  EXPECT_EQ(generator.amountFloorSpawn, 4);
  EXPECT_EQ(generator.nextPosFloor, 32);
  EXPECT_EQ(generator.posStart, Vec3(-100, -100, -100));
  EXPECT_EQ(generator.angleLeft, Vec3(0, 180, 0));
  EXPECT_EQ(generator.angleRight, Vec3(0, 0, 0));
}

TEST(PatternDefaults, ConfiguredListsAreNeverMergedWithDefaults) {
  PatternSystem generator;
  // Five slots instead of the default 31, so topping the list up or replacing it would show.
  generator.defaultPosItem_Middle.assign(5, Vec3(0, 1, 2));
  generator.defaultPosBuilding_Left.clear();
  generator.patternItem.clear();
  // Fills in only the lists that are empty. The configured one keeps its five entries, and the two
  // cleared above get their 8 slots and single pattern back.
  generator.SettingVariableFirst();
  EXPECT_EQ(generator.defaultPosItem_Middle, std::vector<Vec3>(5, Vec3(0, 1, 2)));
  EXPECT_EQ(generator.defaultPosBuilding_Left.size(), 8u);
  EXPECT_EQ(generator.patternItem.size(), 1u);
  // A list left alone keeps its 31 slots; filling it a second time would give 62.
  EXPECT_EQ(generator.defaultPosItem_Left.size(), 31u);
}

}  // namespace
