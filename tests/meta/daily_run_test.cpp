// The daily run: dates read and written, one seed per date, the day's best, and a streak over
// faked dates that pays in order and pays nothing for a day played again or a clock set back.
#include <gtest/gtest.h>

#include <set>

#include "meta/calendar_day.h"
#include "meta/daily_run.h"
#include "meta/mission_table.h"
#include "meta/player_record.h"
#include "platform/core/engine.h"
#include "run/game_data.h"

namespace {

using tr::DailyRun;

// A day is a count from 1970-01-01. For 2024-02-29 that is 54 years of 365 days, 13 leap days and
// 59 days into the year: 19710 + 13 + 59 = 19782.
TEST(CalendarDay, DatesAreReadAndWrittenAsYearMonthDay) {
  EXPECT_EQ(tr::ParseDay("1970-01-01"), 0);
  EXPECT_EQ(tr::ParseDay("1970-01-02"), 1);
  EXPECT_EQ(tr::ParseDay("2024-02-29"), 19782);
  for (const char* day : {"2026-12-25", "2000-02-29", "9999-12-31"})
    EXPECT_EQ(tr::DayText(*tr::ParseDay(day)), day);
  // Month and day need two digits and dashes between them, the date must exist, and days before
  // the count's start are refused.
  for (const char* bad : {"", "2026-13-01", "2025-02-29", "2026-12-32", "1969-12-31", "2026-1-01",
                          "2026/12/25", "2026-12-2x", "20261225"})
    EXPECT_FALSE(tr::ParseDay(bad).has_value()) << bad;
}

// 400 days run past the end of the year, so a seed made from month and day alone would repeat and
// leave fewer than 400.
TEST(CalendarDay, EveryDateHasASeedOfItsOwn) {
  std::set<uint64_t> seeds;
  const int first = *tr::ParseDay("2026-01-01");
  for (int day = first; day < first + 400; ++day)
    seeds.insert(tr::DaySeed(day));
  EXPECT_EQ(seeds.size(), 400u);
  EXPECT_EQ(tr::DaySeed(first), tr::DaySeed(*tr::ParseDay("2026-01-01")));
}

// Each test gets a new fixture and with it a new engine, so coins, streak and bests start from
// nothing.
class DailyStreak : public testing::Test {
 protected:
  void SetUp() override {
    tr::MissionTable table;
    table.name = tr::MissionTable::kAssetName;
    table.missions = {{tr::MissionKind::Coins, 10, 10}};
    table.streakRewards = {100, 150, 200};
    engine.assets().add<tr::MissionTable>(tr::MissionTable::kAssetName, std::move(table));
  }
  void TearDown() override { DailyRun::FakeToday(std::nullopt); }

  // Plays a daily run on `date` with the clock showing that date; returns the coins paid.
  int playOn(const char* date, int score = 500) {
    const int day = *tr::ParseDay(date);
    DailyRun::FakeToday(day);
    return DailyRun::Finish(day, score);
  }

  plat::Engine engine;
};

// The table has three rewards and the last one repeats from then on: 100 + 150 + 200 + 200 = 650.
TEST_F(DailyStreak, ConsecutiveDaysPayRisingRewardsInOrder) {
  EXPECT_EQ(playOn("2026-03-01"), 100);
  EXPECT_EQ(playOn("2026-03-02"), 150);
  EXPECT_EQ(playOn("2026-03-03"), 200);
  EXPECT_EQ(playOn("2026-03-04"), 200);
  EXPECT_EQ(DailyRun::Streak(), 4);
  EXPECT_EQ(tr::GameData::LoadCoin(), 650);
  EXPECT_EQ(tr::PlayerRecord::LongestStreak(), 4);
  EXPECT_EQ(tr::PlayerRecord::CoinsEarned(), 650);
}

// The reward falls back to the first one, while the longest streak keeps the 2 days reached before
// the gap.
TEST_F(DailyStreak, AMissedDayStartsTheStreakAgain) {
  playOn("2026-03-01");
  playOn("2026-03-02");
  EXPECT_EQ(playOn("2026-03-04"), 100);
  EXPECT_EQ(DailyRun::Streak(), 1);
  EXPECT_EQ(tr::PlayerRecord::LongestStreak(), 2);
}

// None of the three unpaid plays may move the last paid day. If one did, 3 March would not follow
// on from 2 March and would not pay the third reward.
TEST_F(DailyStreak, TheSameDayAgainOrAClockSetBackPaysNothing) {
  playOn("2026-03-01");
  playOn("2026-03-02");
  const int coins = tr::GameData::LoadCoin();
  EXPECT_EQ(playOn("2026-03-02"), 0);
  EXPECT_EQ(playOn("2026-03-01"), 0);
  EXPECT_EQ(playOn("2026-02-20"), 0);
  EXPECT_EQ(tr::GameData::LoadCoin(), coins);
  EXPECT_EQ(playOn("2026-03-03"), 200) << "the streak goes on from the last day paid";
}

// The clock shows 5 March but the road is that of the 4th, as when a run is finished after
// midnight. The streak does not start either.
TEST_F(DailyStreak, ARoadOfAnotherDayPaysNothing) {
  DailyRun::FakeToday(*tr::ParseDay("2026-03-05"));
  EXPECT_EQ(DailyRun::Finish(*tr::ParseDay("2026-03-04"), 500), 0);
  EXPECT_EQ(DailyRun::Streak(), 0);
}

// The 400 does not lower the first day's 700, and the record over all days stays at 700 although
// the later day's best is 300.
TEST_F(DailyStreak, EachDayKeepsItsOwnBest) {
  playOn("2026-03-01", 700);
  playOn("2026-03-01", 400);
  EXPECT_EQ(DailyRun::BestOf(*tr::ParseDay("2026-03-01")), 700);
  playOn("2026-03-02", 300);
  EXPECT_EQ(DailyRun::BestOf(*tr::ParseDay("2026-03-02")), 300);
  EXPECT_EQ(tr::PlayerRecord::BestDaily(), 700);
}

}  // namespace
