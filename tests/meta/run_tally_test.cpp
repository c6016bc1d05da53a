// What a run counts for the missions: coins in a row, power-ups by kind, distance without a
// revival, the district, runs and daily runs once the result is shown.
#include <gtest/gtest.h>

#include "meta/run_tally.h"

namespace {

using tr::Mission;
using tr::MissionKind;
using tr::RunMoment;
using tr::RunTally;
using tr::TypeItem;

TEST(RunTally, CoinsAreInARowWhileEachComesWithinASecondOfTheLast) {
  RunTally tally;
  // The gap from 1.5 to 2.5 is exactly one second and still continues the row; the 1.6 seconds
  // before 5.0 break it.
  for (float t : {1.0f, 1.5f, 2.5f, 3.4f, 5.0f, 5.2f})
    tally.Note(RunMoment::Coin, t);
  // The longest row is kept apart from the current one, so starting again does not lower it.
  EXPECT_EQ(tally.coinsInARow, 4) << "1.0 to 3.4; the gap to 5.0 starts a new row";
  EXPECT_EQ(tally.currentRow, 2);
  EXPECT_EQ(tally.Value({MissionKind::CoinsInARow, 4, 0}), 4);
}

TEST(RunTally, EachKindReadsItsCount) {
  RunTally tally;
  // The fraction is dropped when a mission reads the distance, giving 2345 below.
  tally.distance = 2345.7f;
  tally.coins = 80;
  tally.score = 3145;
  tally.Note(RunMoment::Jump, 0);
  tally.Note(RunMoment::Jump, 0);
  tally.Note(RunMoment::LaneChange, 0);
  tally.Note(RunMoment::RollUnderBar, 0);
  tally.Note(RunMoment::PowerUp, 0, TypeItem::ItemMagnet);
  tally.Note(RunMoment::PowerUp, 0, TypeItem::ItemMagnet);
  tally.Note(RunMoment::PowerUp, 0, TypeItem::ItemSprint);
  struct Case {
    Mission mission;
    int value;
  };
  // Value() gives the count reached, not capped at the mission's target: District asks for 2 here
  // and reads 4. A power-up mission that names an item counts that item alone, so the magnet gives
  // 2 and the jump 0, while one that names none counts all 3. Runs and DailyRuns stay at 0 because
  // this tally is not finished.
  const Case cases[] = {
      {{MissionKind::Coins, 1, 0}, 80},
      {{MissionKind::Distance, 1, 0}, 2345},
      {{MissionKind::Score, 1, 0}, 3145},
      {{MissionKind::Jumps, 1, 0}, 2},
      {{MissionKind::LaneChanges, 1, 0}, 1},
      {{MissionKind::RollsUnderBars, 1, 0}, 1},
      {{MissionKind::PowerUps, 1, 0, true, TypeItem::ItemMagnet}, 2},
      {{MissionKind::PowerUps, 1, 0, true, TypeItem::ItemJump}, 0},
      {{MissionKind::PowerUps, 1, 0}, 3},
      {{MissionKind::NoRevival, 1, 0}, 2345},
      {{MissionKind::District, 2, 0}, 4},
      {{MissionKind::Runs, 1, 0, false}, 0},
      {{MissionKind::DailyRuns, 1, 0, false}, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(tally.Value(c.mission), c.value) << plat::enumName(c.mission.kind);
}

TEST(RunTally, ARevivalEndsTheDistanceWithoutOneAndTheResultCountsTheRun) {
  RunTally tally;
  tally.distance = 900;
  // A single revival takes the whole 900 away from NoRevival, not just the part run after it.
  tally.revivals = 1;
  // Without this the run would count for neither Runs nor DailyRuns.
  tally.finished = true;
  tally.daily = true;
  EXPECT_EQ(tally.Value({MissionKind::NoRevival, 1, 0}), 0);
  EXPECT_EQ(tally.Value({MissionKind::Runs, 1, 0, false}), 1);
  EXPECT_EQ(tally.Value({MissionKind::DailyRuns, 1, 0, false}), 1);
  // A finished run that is not a daily one must not count as a daily run.
  tally.daily = false;
  EXPECT_EQ(tally.Value({MissionKind::DailyRuns, 1, 0, false}), 0);
}

}  // namespace
