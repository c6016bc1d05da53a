// The built-in player's planner on roads laid out by hand: what it presses now, for the shapes
// the shipped patterns are made of.
#include "app/bot_planner.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace app {
namespace {

using tr::DirectionInput;
using tr::Position;
using tr::TypeItem;

constexpr float kDt = 1.0f / 60;
constexpr float kLeft = -1.8f, kMiddle = 0, kRight = 1.8f;

// The boxes of the shipped item templates (centre height and size), placed at (x, 0, z).
RoadItem item(TypeItem type, float x, float z, float velocityZ = 0) {
  plat::Vec3 centre{0, 0.4f, 0}, size{1.4f, 0.8f, 0.8f};  // plain and moving obstacles
  if (type == TypeItem::Obstacle_Roll) centre.y = 1.5f, size = {1.4f, 1.0f, 0.6f};
  if (type == TypeItem::Coin) centre.y = 0.5f, size = {0.6f, 0.6f, 0.3f};
  if (type >= TypeItem::ItemJump && type <= TypeItem::ItemMultiply)
    centre.y = 0.6f, size = {0.8f, 0.8f, 0.8f};
  const plat::Vec3 at = plat::Vec3(x, 0, z) + centre;
  return {type, {at - size / 2.0f, at + size / 2.0f}, velocityZ};
}

// A runner of the shipped template at the start speed, on the ground at z = 0.
RoadView road(Position lane = Position::Middle) {
  RoadView view;
  RunnerState& r = view.runner;
  r.position = {lane == Position::Left ? kLeft : (lane == Position::Right ? kRight : kMiddle), 0,
                0};
  r.trigger = {{-0.25f, 0, -0.25f}, {0.25f, 1.5f, 0.25f}};
  r.lane = lane;
  r.speed = 5;
  r.gravity = 30;
  r.jumpValue = 11;
  return view;
}

void addAcrossTheRoad(RoadView& view, TypeItem type, float z) {
  for (float x : {kLeft, kMiddle, kRight})
    view.items.push_back(item(type, x, z));
}

void addLine(RoadView& view, TypeItem type, float x, float fromZ, float toZ) {
  for (float z = fromZ; z <= toZ; z += 1)
    view.items.push_back(item(type, x, z));
}

DirectionInput plan(const RoadView& view) {
  return planNextCommand(view, 0, kDt);
}

struct Case {
  std::string what;
  RoadView view;
  DirectionInput expected;
};

TEST(BotPlanner, PressesWhatTheRoadAheadNeedsNow) {
  std::vector<Case> cases;
  cases.push_back({"an empty road: nothing", road(), DirectionInput::Null});
  {
    RoadView v = road();
    addLine(v, TypeItem::Coin, kLeft, 2, 9);
    cases.push_back({"coins in the left lane: go for them", v, DirectionInput::Left});
  }
  {
    RoadView v = road(Position::Left);
    addLine(v, TypeItem::Coin, kRight, 5, 12);
    cases.push_back({"coins two lanes away: start across", v, DirectionInput::Right});
  }
  {
    RoadView v = road();
    addAcrossTheRoad(v, TypeItem::Obstacle, 1.9f);
    cases.push_back({"a wall of obstacles just ahead: jump now", v, DirectionInput::Up});
  }
  {
    RoadView v = road();
    addAcrossTheRoad(v, TypeItem::Obstacle, 5);
    cases.push_back({"the same wall further on: not yet", v, DirectionInput::Null});
  }
  {
    RoadView v = road();
    addAcrossTheRoad(v, TypeItem::Obstacle_Roll, 1.6f);
    cases.push_back({"roll obstacles just ahead: roll now", v, DirectionInput::Down});
  }
  {
    RoadView v = road();
    addAcrossTheRoad(v, TypeItem::Obstacle_Roll, 4);
    cases.push_back({"roll obstacles further on: not yet", v, DirectionInput::Null});
  }
  {
    RoadView v = road();
    v.items.push_back(item(TypeItem::Obstacle, kMiddle, 1.9f));
    v.items.push_back(item(TypeItem::Obstacle, kLeft, 1.9f));
    addLine(v, TypeItem::Coin, kRight, 1, 8);
    cases.push_back(
        {"an obstacle ahead and coins beside it: take the coins", v, DirectionInput::Right});
  }
  {
    RoadView v = road();
    v.items.push_back(item(TypeItem::Moving_Obstacle, kMiddle, 9, -5));
    v.items.push_back(item(TypeItem::Obstacle_Roll, kMiddle, 4));
    v.items.push_back(item(TypeItem::Obstacle, kLeft, 6));
    cases.push_back({"a moving obstacle behind a roll obstacle: leave the lane for the free one", v,
                     DirectionInput::Right});
  }
  {
    RoadView v = road();
    addAcrossTheRoad(v, TypeItem::Obstacle, 1.9f);
    v.runner.sprintLeft = 3;
    cases.push_back({"sprinting: obstacles are swept away", v, DirectionInput::Null});
    v.runner.sprintLeft = 0.25f;
    v.runner.speedAfterSprint = v.runner.speed;
    cases.push_back(
        {"a sprint met the wall in its last moment: jump all the same", v, DirectionInput::Up});
  }
  {
    // A parked vehicle's body beside the runner, with coins on the far side of it.
    RoadView v = road();
    v.items.push_back(
        RoadItem{TypeItem::Obstacle, {{kLeft - 0.7f, 0, -2}, {kLeft + 0.7f, 1.3f, 10}}, 0, true});
    addLine(v, TypeItem::Coin, kLeft - 0.2f, 2, 8);
    v.runner.sprintLeft = 3;
    cases.push_back({"sprinting beside a solid body: it is not swept away, stay out of its side", v,
                     DirectionInput::Null});
  }
  {
    RoadView v = road();
    v.items.push_back(item(TypeItem::ItemMagnet, kRight, 4));
    cases.push_back({"a power-up in the right lane: fetch it", v, DirectionInput::Right});
  }
  for (const Case& c : cases)
    EXPECT_EQ(plan(c.view), c.expected) << c.what;
}

TEST(BotPlanner, AnArmedSecondJumpIsUsedInTheAirWhenTheLandingWouldHit) {
  RoadView v = road();
  v.runner.grounded = false;
  v.runner.position.y = 0.9f;
  v.runner.velocityY = -6;  // coming down
  v.runner.secondJumpArmed = true;
  addAcrossTheRoad(v, TypeItem::Obstacle, 1.2f);
  EXPECT_EQ(plan(v), DirectionInput::Up);
  v.runner.secondJumpArmed = false;
  EXPECT_NE(plan(v), DirectionInput::Up);  // a press in the air would do nothing
}

// A player who saw the road some frames ago plans from there, keeping the presses it has made
// since, and answers for the frame after them.
TEST(BotPlannerLate, PlansFromTheRoadItSawKeepingWhatItPressedSince) {
  RoadView wall = road();
  addAcrossTheRoad(wall, TypeItem::Obstacle, 3.15f);
  const std::vector<DirectionInput> nothing(15, DirectionInput::Null);
  // Seen 15 frames (1.25 units) ago, the wall 3.15 units off is now just ahead: jump now.
  EXPECT_EQ(planNextCommand(wall, 0, kDt, nothing), DirectionInput::Up);
  EXPECT_EQ(planNextCommand(wall, 0, kDt), DirectionInput::Null) << "seen now: not yet";
  // A jump already pressed since then clears the wall: nothing more to press.
  std::vector<DirectionInput> jumped = nothing;
  jumped[12] = DirectionInput::Up;
  EXPECT_EQ(planNextCommand(wall, 0, kDt, jumped), DirectionInput::Null);
  // Coins in the left lane and a lane change already pressed: no second press toward them.
  RoadView coins = road();
  addLine(coins, TypeItem::Coin, kLeft, 4, 12);
  std::vector<DirectionInput> turned = nothing;
  turned[2] = DirectionInput::Left;
  EXPECT_EQ(planNextCommand(coins, 0, kDt, turned), DirectionInput::Null);
  EXPECT_EQ(planNextCommand(coins, 0, kDt, nothing), DirectionInput::Left);
}

}  // namespace
}  // namespace app
