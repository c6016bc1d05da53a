// The three active missions: handed out in the table's order, paid once into the coin balance
// and replaced at once, progress counted from when a mission was taken, progress over runs kept,
// and the slots read back from the store as they were left.
#include <gtest/gtest.h>

#include "meta/mission_book.h"
#include "meta/player_record.h"
#include "platform/core/engine.h"
#include "run/game_data.h"

namespace {

using tr::Mission;
using tr::MissionBook;
using tr::MissionKind;
using tr::RunTally;

// Each row is a kind, a goal and the coins it pays. The `false` on row 3 makes its progress add up
// over runs; the other rows count within one run.
tr::MissionTable smallTable() {
  tr::MissionTable table;
  table.missions = {
      {MissionKind::Jumps, 3, 100},      {MissionKind::Coins, 10, 50},
      {MissionKind::LaneChanges, 5, 70}, {MissionKind::Coins, 30, 200, false},
      {MissionKind::Distance, 100, 120},
  };
  table.streakRewards = {10};
  return table;
}

// MissionNext is the index of the next mission to hand out, so it stands at 3 once rows 0 to 2 are
// taken.
TEST(MissionBook, AFreshStoreHoldsTheFirstThreeMissions) {
  plat::Engine engine;
  const tr::MissionTable table = smallTable();
  MissionBook book(table);
  for (int s = 0; s < MissionBook::kActive; ++s)
    EXPECT_EQ(book.MissionIndex(s), s);
  EXPECT_EQ(engine.prefs().getInt("MissionNext", -1), 3);
}

// The balance goes from 40 to 140 at the third jump. The second Check with the same tally pays
// nothing, because slot 0 already holds the next mission.
TEST(MissionBook, ADoneMissionPaysOnceAndIsReplacedByTheNext) {
  plat::Engine engine;
  const tr::MissionTable table = smallTable();
  MissionBook book(table);
  tr::GameData::SaveCoin(40);
  RunTally tally;
  tally.jumps = 2;
  book.Check(tally);
  EXPECT_EQ(tr::GameData::LoadCoin(), 40) << "two of three jumps pay nothing";
  EXPECT_EQ(book.Progress(0, tally), 2);
  tally.jumps = 3;
  book.Check(tally);
  book.Check(tally);
  EXPECT_EQ(tr::GameData::LoadCoin(), 140);
  EXPECT_EQ(tr::PlayerRecord::MissionsDone(), 1);
  EXPECT_EQ(tr::PlayerRecord::CoinsEarned(), 100);
  EXPECT_EQ(book.MissionIndex(0), 3) << "the next mission of the table";
  EXPECT_EQ(book.MissionIndex(1), 1);
  EXPECT_EQ(book.MissionIndex(2), 2);
}

// The 10 coins that completed the old mission are the new one's starting point, so a tally of 25
// gives 25 - 10 = 15.
TEST(MissionBook, AMissionTakenDuringARunCountsFromThen) {
  plat::Engine engine;
  const tr::MissionTable table = smallTable();
  MissionBook book(table);
  RunTally tally;
  tally.coins = 10;  // completes mission 1; its successor (30 coins over runs) starts here
  book.Check(tally);
  ASSERT_EQ(book.MissionIndex(1), 3);
  EXPECT_EQ(book.Progress(1, tally), 0);
  tally.coins = 25;
  EXPECT_EQ(book.Progress(1, tally), 15);
}

// The first run brings 22 - 10 = 12 coins towards the 30. In the next run 17 coins make 29, and
// the 18th completes the mission, which row 4 then replaces.
TEST(MissionBook, ProgressOverRunsIsKeptAndProgressInOneRunStartsAgain) {
  plat::Engine engine;
  const tr::MissionTable table = smallTable();
  MissionBook book(table);
  RunTally tally;
  tally.coins = 10;
  book.Check(tally);  // slot 1 now holds 30 coins over runs, counted from 10
  tally.coins = 22;
  tally.jumps = 2;
  tally.finished = true;
  // Adds the run's share to the kept progress. The tally is marked finished, so Progress on it
  // returns the kept 12 and not 12 + 12.
  book.FinishRun(tally);
  EXPECT_EQ(book.Progress(1, tally), 12) << "the finished tally is not counted twice";
  book.StartRun();
  RunTally next;
  next.coins = 17;
  EXPECT_EQ(book.Progress(1, next), 29);
  EXPECT_EQ(book.Progress(0, next), 0) << "jumps count within one run";
  next.coins = 18;
  book.Check(next);
  EXPECT_EQ(book.MissionIndex(1), 4);
}

// The jumps move slot 0 to row 3 and the coins move slot 1 to row 4. Slot 0 has only 10 of its 30
// coins by then and stays, so MissionNext ends at 5, one past the last row.
TEST(MissionBook, TheSlotsComeBackFromTheStoreAsTheyWereLeft) {
  plat::Engine engine;
  const tr::MissionTable table = smallTable();
  {
    MissionBook book(table);
    RunTally tally;
    tally.jumps = 3;
    book.Check(tally);
    tally.coins = 10;
    book.Check(tally);
  }
  MissionBook again(table);
  EXPECT_EQ(again.MissionIndex(0), 3);
  EXPECT_EQ(again.MissionIndex(1), 4);
  EXPECT_EQ(again.MissionIndex(2), 2);
  EXPECT_EQ(engine.prefs().getInt("MissionNext", -1), 5);
}

// A stored slot is kept if it is not negative, is below MissionNext and does not repeat an earlier
// slot; otherwise it takes the next index. In the first case that is 5, although the table's rows
// end at 4.
TEST(MissionBook, BrokenSlotsAreFilledWithNewMissions) {
  struct Case {
    int slot0, slot1, slot2, next;
    int expected0, expected1, expected2;
  };
  const Case cases[] = {
      {4, 4, 2, 5, 4, 5, 2},   // a mission twice
      {-3, 1, 2, 3, 3, 1, 2},  // not an index
      {0, 9, 2, 3, 0, 3, 2},   // not handed out yet
  };
  for (const Case& c : cases) {
    // A new engine for each case, with the slots stored before the book is built, because the
    // constructor is what reads and mends them.
    plat::Engine engine;
    engine.prefs().setInt("MissionSlot0", c.slot0);
    engine.prefs().setInt("MissionSlot1", c.slot1);
    engine.prefs().setInt("MissionSlot2", c.slot2);
    engine.prefs().setInt("MissionNext", c.next);
    const tr::MissionTable table = smallTable();
    MissionBook book(table);
    EXPECT_EQ(book.MissionIndex(0), c.expected0);
    EXPECT_EQ(book.MissionIndex(1), c.expected1);
    EXPECT_EQ(book.MissionIndex(2), c.expected2);
  }
}

}  // namespace
