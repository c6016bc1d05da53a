// The player's record adds up over runs and stops at the largest count instead of wrapping.
#include <gtest/gtest.h>

#include <climits>

#include "meta/player_record.h"
#include "platform/core/engine.h"
#include "run/game_data.h"

namespace {

using tr::PlayerRecord;

TEST(PlayerRecord, RunsAddUp) {
  // The record is kept in the engine's preferences, so an engine has to exist before any
  // PlayerRecord call.
  plat::Engine engine;
  PlayerRecord::AddRun(120.9f, 30);
  PlayerRecord::AddRun(480.5f, 12);
  PlayerRecord::AddCoinsEarned(100);
  PlayerRecord::AddMissionDone();
  tr::GameData::ReportNewScore(900);
  EXPECT_EQ(PlayerRecord::Runs(), 2);
  // Each run drops its fraction before it is added: 120 + 480 = 600, where summing first would
  // give 601.
  EXPECT_EQ(PlayerRecord::TotalDistance(), 600);
  // Coins picked up in the runs and coins earned elsewhere share one total: 30 + 12 + 100.
  EXPECT_EQ(PlayerRecord::CoinsEarned(), 142);
  EXPECT_EQ(PlayerRecord::MissionsDone(), 1);
  EXPECT_EQ(PlayerRecord::BestScore(), 900);
}

TEST(PlayerRecord, CountsStopAtTheLargestValue) {
  plat::Engine engine;
  // Only 5 below the limit, so adding the run's 100 has to be cut to INT_MAX.
  engine.prefs().setInt("RecordDistance", INT_MAX - 5);
  PlayerRecord::AddRun(100, 0);
  EXPECT_EQ(PlayerRecord::TotalDistance(), INT_MAX);
}

TEST(PlayerRecord, BestsOnlyRise) {
  plat::Engine engine;
  PlayerRecord::ReportDailyScore(500);
  // The lower second report must leave the 500 in place.
  PlayerRecord::ReportDailyScore(300);
  PlayerRecord::ReportStreak(3);
  PlayerRecord::ReportStreak(1);
  EXPECT_EQ(PlayerRecord::BestDaily(), 500);
  EXPECT_EQ(PlayerRecord::LongestStreak(), 3);
  PlayerRecord::Clear();
  EXPECT_EQ(PlayerRecord::BestDaily(), 0);
}

}  // namespace
