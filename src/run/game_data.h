#pragma once
// The player's lasting progress in the preferences store: the coin balance and the best score.
// The other keys the game keeps there ("SelectPlayer", "Player_<index>", "privacy_policy") are
// read and written by the screens through the helpers below.

#include <string>
#include <string_view>

namespace tr {

class GameData {
 public:
  GameData() = delete;

  static int LoadCoin();
  // Logs "SaveCoin<value>" and stores the balance unchanged.
  static void SaveCoin(int coin);
  // Logs "ChangeCoin<change>" and stores the balance plus the change, never below 0.
  static void ChangeCoin(int changeValue);
  // The stored balance plus `change`, held between 0 and the largest 32-bit balance.
  static int BalanceAfter(long long change);
  static int LoadScore();
  // Stores `score` and returns true only when it beats the stored best.
  static bool ReportNewScore(int score);

  // The chosen character's index (0 when none was stored).
  static int LoadSelectPlayer();
  // The "Player_<index>" key of a character.
  static std::string PlayerKey(int index);
  // Whether a character is unlocked: index 0 always is; any other reads its "Player_<index>"
  // flag, where only "True" (in any letter case) unlocks. Empty text, "False" and any other text
  // (a flag the game never writes) read as locked.
  static bool IsPlayerUnlocked(int index);
  // Reads a flag text as the game writes it: "True"/"False" in any letter case; anything else
  // reads as locked (false).
  static bool ParsePlayerFlag(std::string_view text);
};

}  // namespace tr
