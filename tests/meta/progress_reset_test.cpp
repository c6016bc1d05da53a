// Resetting the progress deletes coins, best score, characters, missions, the streak, the record
// and the first-run lessons learnt, and keeps the settings, a choice to skip the hints and the
// privacy acceptance.
#include <gtest/gtest.h>

#include "meta/player_record.h"
#include "meta/player_settings.h"
#include "meta/progress_reset.h"
#include "platform/core/engine.h"
#include "run/game_data.h"

namespace {

TEST(ProgressReset, DeletesTheProgressAndKeepsTheSettings) {
  plat::Engine engine;
  plat::Preferences& prefs = engine.prefs();
  tr::GameData::SaveCoin(900);
  tr::GameData::ReportNewScore(1234);
  prefs.setString("Player_1", "True");
  prefs.setInt("SelectPlayer", 1);
  prefs.setInt("MissionSlot0", 7);
  prefs.setInt("DailyStreak", 4);
  tr::PlayerRecord::AddRun(500, 20);
  prefs.setInt("HintLane", 1);
  prefs.setInt("HintsSkipped", 1);
  prefs.setInt("privacy_policy", 1);
  tr::PlayerSettings::SetMusicVolume(20);
  tr::PlayerSettings::SetMuted(true);
  tr::ResetProgress();
  for (const char* key : {"Coin", "Score", "Player_1", "SelectPlayer", "MissionSlot0",
                          "DailyStreak", "RecordRuns", "RecordDistance", "HintLane"})
    EXPECT_FALSE(prefs.hasKey(key)) << key;
  EXPECT_EQ(prefs.getInt("privacy_policy"), 1);
  EXPECT_EQ(prefs.getInt("HintsSkipped"), 1);
  EXPECT_EQ(tr::PlayerSettings::MusicVolume(), 20);
  EXPECT_TRUE(tr::PlayerSettings::Muted());
}

}  // namespace
