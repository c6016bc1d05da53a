// The fairness check finds roads that leave a runner at the start speed no way through.
#include <gtest/gtest.h>

#include <functional>

#include "world/road_fairness.h"
#include "world_fixture.h"

namespace {

using tr::SetItem;
using tr::TypeItem;
using world_test::line;
using world_test::WorldFixture;

// Kinds: 1 coin, 2 low obstacle (jump), 3 bar (roll), 4 moving obstacle.
constexpr float kCoin = 1, kLow = 2, kBar = 3, kMoving = 4;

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

struct RoadCase {
  const char* name;
  std::function<std::vector<SetItem>()> patterns;
  bool shut;
  const char* pointer;  // the pattern with no way through
};

class RoadFairness : public WorldFixture, public ::testing::WithParamInterface<RoadCase> {
 protected:
  void SetUp() override {
    addItemKind("Coin", TypeItem::Coin);
    addItemKind("Low", TypeItem::Obstacle);
    addItemKind("Bar", TypeItem::Obstacle_Roll);
    addItemKind("Train", TypeItem::Moving_Obstacle);
  }
};

TEST_P(RoadFairness, FindsTheFirstPatternWithNoWayThrough) {
  generator.patternItem = GetParam().patterns();
  const auto problem = tr::findShutRoad(generator);
  ASSERT_EQ(problem.has_value(), GetParam().shut) << (problem ? problem->message : "");
  if (problem) {
    EXPECT_EQ(problem->pointer, GetParam().pointer);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Roads, RoadFairness,
    ::testing::Values(RoadCase{"coins_only",
                               [] {
                                 SetItem p;
                                 p.itemType_Middle = line({{0, kCoin}, {1, kCoin}});
                                 return std::vector<SetItem>{p};
                               },
                               false, ""},
                      RoadCase{"a_wall_to_jump",
                               [] {
                                 SetItem p;
                                 p.itemType_Left = line({{12, kLow}});
                                 p.itemType_Middle = line({{12, kLow}});
                                 p.itemType_Right = line({{12, kLow}});
                                 return std::vector<SetItem>{p};
                               },
                               false, ""},
                      RoadCase{"jump_and_roll_at_once_everywhere",
                               [] {
                                 SetItem p;
                                 p.itemType_Left = line({{12, kLow}});
                                 p.itemType_SubLeft = line({{12, kBar}});
                                 p.itemType_Middle = line({{12, kLow}});
                                 p.itemType_SubRight = line({{12, kBar}});
                                 p.itemType_Right = line({{12, kLow}});
                                 return std::vector<SetItem>{SetItem{}, p};
                               },
                               true, "/patternItem/1"},
                      RoadCase{"moving_obstacles_on_every_lane",
                               [] {
                                 SetItem p;
                                 p.itemType_Left = line({{3, kMoving}});
                                 p.itemType_Middle = line({{20, kMoving}});
                                 p.itemType_Right = line({{9, kMoving}});
                                 return std::vector<SetItem>{p};
                               },
                               true, "/patternItem/0"},
                      RoadCase{"open_lane_crosses_the_road_in_one_slot",
                               [] {
                                 SetItem p;
                                 onlyLeftOpen(p, 20);
                                 onlyRightOpen(p, 19);
                                 return std::vector<SetItem>{p};
                               },
                               true, "/patternItem/0"},
                      RoadCase{"open_lane_crosses_the_road_too_soon",
                               [] {
                                 SetItem p;
                                 onlyLeftOpen(p, 20);
                                 onlyRightOpen(p, 16);
                                 return std::vector<SetItem>{p};
                               },
                               true, "/patternItem/0"},
                      RoadCase{"open_lane_crosses_the_road_in_time",
                               [] {
                                 SetItem p;
                                 onlyLeftOpen(p, 20);
                                 onlyRightOpen(p, 15);
                                 return std::vector<SetItem>{p};
                               },
                               false, ""},
                      RoadCase{"a_tile_leaving_left_before_one_entered_right",
                               [] {
                                 SetItem leavesLeft, entersRight;
                                 onlyLeftOpen(leavesLeft, 0);
                                 onlyRightOpen(entersRight, 30);
                                 return std::vector<SetItem>{leavesLeft, entersRight};
                               },
                               true, "/patternItem/1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoadFairness, TheMessageSaysWhereEveryWayEnds) {
  SetItem p;
  onlyLeftOpen(p, 20);
  onlyRightOpen(p, 19);
  generator.patternItem = {p};
  const auto problem = tr::findShutRoad(generator);
  ASSERT_TRUE(problem);
  EXPECT_NE(problem->message.find("slot 19"), std::string::npos) << problem->message;
}

}  // namespace
