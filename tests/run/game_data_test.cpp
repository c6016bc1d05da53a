// Saved progress: the coin balance and its two log lines, the best score, and the character
// flags as the shop reads them.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "run/game_data.h"

namespace {

using tr::GameData;

TEST(GameData, MissingKeysReadAsZero) {
  // GameData's functions take no engine and use the saved values of the live one, so a new engine
  // here means that no key has been stored.
  plat::Engine engine;
  EXPECT_EQ(GameData::LoadCoin(), 0);
  EXPECT_EQ(GameData::LoadScore(), 0);
  EXPECT_EQ(GameData::LoadSelectPlayer(), 0);
}

TEST(GameData, SaveCoinLogsAndStoresTheValueUnchanged) {
  for (int value : {0, 250, 7}) {
    plat::Engine engine;
    GameData::SaveCoin(value);
    EXPECT_EQ(GameData::LoadCoin(), value);
    // The fallback of -1 tells a stored 0 from a missing key, which LoadCoin would also read as 0.
    EXPECT_EQ(engine.prefs().getInt("Coin", -1), value);
    // A new engine for each value starts with an empty log, so the save must write exactly one
    // line.
    ASSERT_EQ(engine.log().lines().size(), 1u);
    EXPECT_EQ(engine.log().lines()[0].text, "SaveCoin" + std::to_string(value));
  }
}

TEST(GameData, ChangeCoinLogsTheChangeAndNeverGoesBelowZero) {
  struct Case {
    int balance, change, stored;
    const char* line;
  };
  // 100 - 600 would be -500 and is stored as 0, while the log still gives the change asked for,
  // -600, and not the 100 actually taken. The last case reaches 0 exactly, without being held.
  const Case cases[] = {{100, -600, 0, "ChangeCoin-600"},
                        {1000, -200, 800, "ChangeCoin-200"},
                        {0, 35, 35, "ChangeCoin35"},
                        {200, -200, 0, "ChangeCoin-200"}};
  for (const Case& c : cases) {
    plat::Engine engine;
    engine.prefs().setInt("Coin", c.balance);
    GameData::ChangeCoin(c.change);
    EXPECT_EQ(GameData::LoadCoin(), c.stored) << c.line;
    // Only the last line is compared, so the change must be the final thing logged.
    EXPECT_EQ(engine.log().lines().back().text, c.line);
  }
}

TEST(GameData, OnlyAHigherScoreIsANewBest) {
  plat::Engine engine;
  engine.prefs().setInt("Score", 500);
  // An equal score is not a new best, and the stored 500 must survive both refusals.
  EXPECT_FALSE(GameData::ReportNewScore(500));
  EXPECT_FALSE(GameData::ReportNewScore(20));
  EXPECT_EQ(GameData::LoadScore(), 500);
  EXPECT_TRUE(GameData::ReportNewScore(501));
  EXPECT_EQ(GameData::LoadScore(), 501);
  EXPECT_TRUE(engine.log().lines().empty());
}

TEST(GameData, CharacterFlagsUnlockOnlyOnTrue) {
  struct Case {
    const char* stored;  // nullptr: no key
    bool unlocked;
  };
  // Upper and lower case do not matter, but the word must otherwise match in full: "True " with
  // its trailing space, "1" and "yes" all stay locked.
  const Case cases[] = {{nullptr, false}, {"", false},      {"True", true},   {"true", true},
                        {"TRUE", true},   {"False", false}, {"false", false}, {"yes", false},
                        {"1", false},     {"True ", false}};
  for (const Case& c : cases) {
    plat::Engine engine;
    // Character 3 is used because character 0 is unlocked whatever is stored for it.
    if (c.stored) engine.prefs().setString(GameData::PlayerKey(3), c.stored);
    EXPECT_EQ(GameData::IsPlayerUnlocked(3), c.unlocked) << (c.stored ? c.stored : "(none)");
  }
}

TEST(GameData, CharacterZeroIsAlwaysUnlockedAndKeysAreNumbered) {
  plat::Engine engine;
  // The stored "False" would lock another character, so the check below shows that the flag is not
  // consulted for character 0.
  engine.prefs().setString("Player_0", "False");
  EXPECT_TRUE(GameData::IsPlayerUnlocked(0));
  EXPECT_EQ(GameData::PlayerKey(1), "Player_1");
  EXPECT_EQ(GameData::PlayerKey(12), "Player_12");
}

}  // namespace
