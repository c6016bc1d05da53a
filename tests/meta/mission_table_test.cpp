// The mission table: generated missions after the table with rising targets, the streak
// rewards, and the shipped table's size and variety.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "meta/mission_table.h"

namespace {

using tr::MissionKind;

TEST(MissionTable, AfterTheTableTheMissionsComeAgainWithRisingTargetsAndRewards) {
  tr::MissionTable table;
  table.missions = {{MissionKind::Jumps, 10, 100}, {MissionKind::Coins, 50, 40}};
  table.targetGrowth = 0.5f;
  table.rewardGrowth = 0.25f;
  struct Case {
    int index;
    MissionKind kind;
    int target, reward;
  };
  // A position past the table splits into a mission and a round: 7 in a table of two is mission 1
  // in round 3. Growth is linear in the round, not compounded, so the target is 50 * (1 + 3 * 0.5)
  // = 125 and the reward 40 * (1 + 3 * 0.25) = 70.
  const Case cases[] = {{0, MissionKind::Jumps, 10, 100}, {1, MissionKind::Coins, 50, 40},
                        {2, MissionKind::Jumps, 15, 125}, {3, MissionKind::Coins, 75, 50},
                        {4, MissionKind::Jumps, 20, 150}, {7, MissionKind::Coins, 125, 70}};
  for (const Case& c : cases) {
    const tr::Mission m = table.At(c.index);
    EXPECT_EQ(m.kind, c.kind) << c.index;
    EXPECT_EQ(m.target, c.target) << c.index;
    EXPECT_EQ(m.reward, c.reward) << c.index;
  }
  // This is round 1,000,000,000, where the plain formula gives a target of about 5,000,000,000,
  // more than a 32-bit int holds.
  EXPECT_LE(table.At(2'000'000'000).target, 1'000'000'000) << "held below any wrap-around";
  EXPECT_GT(table.At(2'000'000'000).target, table.At(2000).target);
}

TEST(MissionTable, EachDayOfAStreakPaysItsRewardAndLaterDaysTheLast) {
  tr::MissionTable table;
  table.streakRewards = {100, 150, 300};
  // A streak of 0 pays nothing; day n reads entry n - 1, so day 3 pays 300 and days 4 and 5 stay
  // on that last entry.
  const int expected[] = {0, 100, 150, 300, 300, 300};
  for (int streak = 0; streak < 6; ++streak)
    EXPECT_EQ(table.StreakReward(streak), expected[streak]) << streak;
}

TEST(MissionTable, TheShippedTableHasThirtyMissionsOfTenKinds) {
  std::ifstream in(std::string(TR_SOURCE_DIR) + "/data/missions.json");
  const nlohmann::json missions =
      nlohmann::json::parse(in)["missionTables"]["Missions"]["missions"];
  std::set<std::string> kinds;
  for (const auto& m : missions)
    kinds.insert(m["kind"].get<std::string>());
  // Lower bounds, so the table can grow without touching this test.
  EXPECT_GE(missions.size(), 30u);
  EXPECT_GE(kinds.size(), 10u);
}

}  // namespace
