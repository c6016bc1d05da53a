// The fairness check models the runner: it finds roads that leave no way through at the speed the
// run has where they are drawn, jump arcs and roll lengths included, pattern by pattern and for
// the tile that follows.
#include <gtest/gtest.h>

#include <functional>

#include "platform/physics/box_collider.h"
#include "world/road_fairness.h"
#include "world_fixture.h"

namespace {

using tr::PatternTier;
using tr::SetItem;
using tr::TypeItem;
using world_test::line;
using world_test::WorldFixture;

// Kinds: 1 coin, 2 low obstacle (jump), 3 bar (roll), 4 moving obstacle, 5 parked vehicle, 6 a
// moving obstacle sixteen times as fast.
constexpr float kCoin = 1, kLow = 2, kBar = 3, kMoving = 4, kParked = 5, kRunaway = 6;

// Only the Left lane open at `slot`: Middle and Right each meet a low obstacle and a bar.
void onlyLeftOpen(SetItem& p, int slot) {
  p.itemType_Middle[slot] = {kLow, 0};
  p.itemType_SubRight[slot] = {kBar, 0};
  p.itemType_Right[slot] = {kLow, 0};
}
void onlyRightOpen(SetItem& p, int slot) {
  p.itemType_Left[slot] = {kLow, 0};
  p.itemType_SubLeft[slot] = {kBar, 0};
  p.itemType_Middle[slot] = {kLow, 0};
}
// Only the Middle lane open at `slot`, and only to roll through.
void onlyMiddleRolled(SetItem& p, int slot) {
  p.itemType_Left[slot] = p.itemType_Right[slot] = {kLow, 0};
  p.itemType_SubLeft[slot] = p.itemType_SubRight[slot] = {kBar, 0};
}
// A moving obstacle of `kind` at slot 0 in the Middle lane, only open to roll through at slot 28.
std::vector<SetItem> movingBeyondARoll(float kind) {
  SetItem p;
  onlyMiddleRolled(p, 28);
  p.itemType_Middle[0] = {kind, 0};
  return {p};
}
// The same kind on every lane at `slot`.
void wall(SetItem& p, int slot, float kind) {
  p.itemType_Left[slot] = p.itemType_Middle[slot] = p.itemType_Right[slot] = {kind, 0};
}

struct RoadCase {
  const char* name;
  std::function<std::vector<SetItem>()> patterns;
  float fastest;        // the run's top speed (it starts at 5)
  const char* shut;     // the pattern with no way through, "" for none
  const char* message;  // part of the reason
};

class RoadFairness : public WorldFixture, public ::testing::WithParamInterface<RoadCase> {
 protected:
  void SetUp() override {
    addItemKind("Coin", TypeItem::Coin);
    addItemKind("Low", TypeItem::Obstacle);
    addItemKind("Bar", TypeItem::Obstacle_Roll);
    addItemKind("Train", TypeItem::Moving_Obstacle).getComponent<tr::Item>()->speedMove = 5;
    plat::Object& parked = addItemKind("Parked", TypeItem::Obstacle);
    plat::Object& body = engine.templates().createObject("ParkedBody");
    body.setParent(&parked);
    auto& box = *body.addComponent<plat::BoxCollider>();
    box.setCenter(plat::Vec3(0, 0.6f, 4));
    box.setSize(plat::Vec3(1.4f, 1.2f, 8));
    addItemKind("Runaway", TypeItem::Moving_Obstacle).getComponent<tr::Item>()->speedMove = 80;
  }
};

TEST_P(RoadFairness, FindsThePatternWithNoWayThroughAndWhy) {
  generator.patternItem = GetParam().patterns();
  tr::RunnerReach reach;
  reach.speedMax = GetParam().fastest;
  const auto problem = tr::findShutRoad(generator, reach);
  ASSERT_EQ(problem.has_value(), *GetParam().shut != 0) << (problem ? problem->message : "");
  if (problem) {
    EXPECT_EQ(problem->pointer, GetParam().shut);
    EXPECT_NE(problem->message.find(GetParam().message), std::string::npos) << problem->message;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Roads, RoadFairness,
    ::testing::Values(
        RoadCase{"coins_only",
                 [] {
                   SetItem p;
                   p.itemType_Middle = line({{0, kCoin}, {1, kCoin}});
                   return std::vector<SetItem>{p};
                 },
                 20, "", ""},
        RoadCase{"a_wall_to_jump",
                 [] {
                   SetItem p;
                   wall(p, 12, kLow);
                   return std::vector<SetItem>{p};
                 },
                 20, "", ""},
        RoadCase{"jump_and_roll_at_once_everywhere",
                 [] {
                   SetItem p;
                   wall(p, 12, kLow);
                   p.itemType_SubLeft[12] = p.itemType_SubRight[12] = {kBar, 0};
                   return std::vector<SetItem>{SetItem{}, p};
                 },
                 5, "/patternItem/1", "every way ends at slot 12"},
        // A jump over the obstacle is still in the air at the bar a slot later, and a roll
        // meets the obstacle: there is no time to turn one into the other.
        RoadCase{"a_roll_bar_one_slot_after_an_obstacle_on_every_lane",
                 [] {
                   SetItem p;
                   wall(p, 20, kLow);
                   wall(p, 19, kBar);
                   return std::vector<SetItem>{p};
                 },
                 5, "/patternItem/0", "at speed 5, entered in lane(s) Left, Middle, Right"},
        RoadCase{"a_roll_bar_after_the_jump_has_landed",
                 [] {
                   SetItem p;
                   wall(p, 20, kLow);
                   wall(p, 12, kBar);
                   return std::vector<SetItem>{p};
                 },
                 20, "", ""},
        // A jump at speed 20 that clears the obstacle lands less than 4 units before the bar,
        // too late to roll; slower jumps land in time.
        RoadCase{"a_roll_bar_close_behind_a_jump_when_slow",
                 [] {
                   SetItem p;
                   wall(p, 20, kLow);
                   wall(p, 16, kBar);
                   return std::vector<SetItem>{p};
                 },
                 12, "", ""},
        RoadCase{"a_roll_bar_close_behind_a_jump_at_top_speed",
                 [] {
                   SetItem p;
                   wall(p, 20, kLow);
                   wall(p, 16, kBar);
                   return std::vector<SetItem>{p};
                 },
                 20, "/patternItem/0", "at speed "},
        RoadCase{"two_lane_changes_in_too_little_road",
                 [] {
                   SetItem p;
                   onlyLeftOpen(p, 20);
                   onlyRightOpen(p, 17);
                   return std::vector<SetItem>{p};
                 },
                 5, "/patternItem/0", "slot 17"},
        RoadCase{"two_lane_changes_in_time",
                 [] {
                   SetItem p;
                   onlyLeftOpen(p, 20);
                   onlyRightOpen(p, 14);
                   return std::vector<SetItem>{p};
                 },
                 5, "", ""},
        // The same road at the speed of a later stretch of the run: the crossing takes longer.
        RoadCase{"two_lane_changes_in_time_only_when_slow",
                 [] {
                   SetItem p;
                   onlyLeftOpen(p, 20);
                   onlyRightOpen(p, 14);
                   return std::vector<SetItem>{p};
                 },
                 12, "/patternItem/0", "at speed "},
        RoadCase{"moving_obstacles_on_every_lane_are_jumped",
                 [] {
                   SetItem p;
                   wall(p, 4, kMoving);
                   return std::vector<SetItem>{p};
                 },
                 20, "", ""},
        // The next tile's moving obstacle runs back into this tile's only open lane.
        RoadCase{"a_moving_obstacle_from_the_next_tile",
                 [] {
                   SetItem onlyRight, train;
                   onlyRightOpen(onlyRight, 1);
                   onlyRightOpen(onlyRight, 0);
                   for (int slot : {16, 17, 18})
                     train.itemType_Right[slot] = {kMoving, 0};
                   return std::vector<SetItem>{onlyRight, train};
                 },
                 5, "/patternItem/0", "with /patternItem/1 after it"},
        // Set off 30 units ahead, a moving obstacle at slot 0 meets the runner as far back as it
        // runs meanwhile: a slow one half-way down the tile, where it can be jumped, a fast one
        // at its rear, where the runner has to roll.
        RoadCase{"a_slow_moving_obstacle_met_beyond_a_roll",
                 [] { return movingBeyondARoll(kMoving); }, 5, "", ""},
        RoadCase{"a_fast_moving_obstacle_met_during_the_roll",
                 [] { return movingBeyondARoll(kRunaway); }, 5, "/patternItem/0", "at speed 5"},
        RoadCase{"a_parked_vehicle_shuts_its_lane_along_its_length",
                 [] {
                   SetItem p;
                   p.itemType_Middle[20] = {kParked, 0};
                   p.itemType_Left[16] = {kLow, 0};
                   p.itemType_SubLeft[16] = {kBar, 0};
                   p.itemType_Right[16] = {kLow, 0};
                   p.itemType_SubRight[16] = {kBar, 0};
                   return std::vector<SetItem>{p};
                 },
                 5, "/patternItem/0", "slot"},
        RoadCase{"a_tile_leaving_left_before_one_entered_right",
                 [] {
                   SetItem leavesLeft, entersRight;
                   onlyLeftOpen(leavesLeft, 2);
                   onlyRightOpen(entersRight, 29);
                   return std::vector<SetItem>{leavesLeft, entersRight};
                 },
                 5, "/patternItem/1", "entered in lane(s) Left"}),
    [](const auto& info) { return std::string(info.param.name); });

// Patterns are judged at the speeds of the stretch in which their tier draws them.
TEST_F(RoadFairness, JudgesEachTierAtTheSpeedsOfItsStretch) {
  SetItem slowOnly;  // passable at speed 5, not at 12 (see above)
  onlyLeftOpen(slowOnly, 20);
  onlyRightOpen(slowOnly, 14);
  slowOnly.tier = 0;
  SetItem open;
  open.tier = 1;
  generator.patternItem = {slowOnly, open};
  generator.isRandomPattern = true;
  tr::RunnerReach reach;
  reach.speedMax = 12;
  generator.tiers = {PatternTier{0, 300}, PatternTier{300, 0}};
  EXPECT_FALSE(tr::findShutRoad(generator, reach));
  generator.tiers = {PatternTier{0, 0}, PatternTier{300, 0}};
  const auto problem = tr::findShutRoad(generator, reach);
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem->pointer, "/patternItem/0");
}

TEST(SpeedRamp, ClimbsByStepsUpToItsTop) {
  const tr::RunnerReach reach;
  EXPECT_FLOAT_EQ(reach.speedAt(0), 5);
  EXPECT_FLOAT_EQ(reach.speedAt(299), 5);
  EXPECT_FLOAT_EQ(reach.speedAt(600), 6);
  EXPECT_FLOAT_EQ(reach.speedAt(1e6f), 20);
}

}  // namespace
