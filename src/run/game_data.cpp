/*
 * Keeps no copy of the progress: each load asks the preferences store again, with 0 as the number
 * for an absent key. Coin changes are added to the stored balance and clamped, the score entry is
 * replaced only by a higher one, and unlock flags are read as text.
 */
#include "run/game_data.h"

#include <algorithm>
#include <cctype>

#include "platform/core/engine.h"

namespace tr {

namespace {

constexpr const char* kCoinKey = "Coin";
constexpr const char* kScoreKey = "Score";
constexpr const char* kSelectPlayerKey = "SelectPlayer";

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  // The sizes must match first, since std::equal reads b for the whole length of a. The casts
  // matter because tolower is undefined for negative char values.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

int GameData::LoadCoin() {
  return plat::engine().prefs().getInt(kCoinKey, 0);
}

void GameData::SaveCoin(int coin) {
  plat::engine().log().info("SaveCoin" + std::to_string(coin));
  plat::engine().prefs().setInt(kCoinKey, coin);
}

void GameData::ChangeCoin(int changeValue) {
  plat::engine().log().info("ChangeCoin" + std::to_string(changeValue));
  plat::engine().prefs().setInt(kCoinKey, BalanceAfter(changeValue));
}

int GameData::BalanceAfter(long long change) {
  // Summed in 64 bits so that a huge change cannot wrap around before the clamp.
  const long long sum = static_cast<long long>(LoadCoin()) + change;
  // With 50 stored, a change of -80 sums to -30 and gives 0. The clamp also makes the narrowing
  // cast lossless.
  return static_cast<int>(std::clamp<long long>(sum, 0, INT32_MAX));
}

int GameData::LoadScore() {
  return plat::engine().prefs().getInt(kScoreKey, 0);
}

bool GameData::ReportNewScore(int score) {
  // A tie is not a new best. While nothing is stored the best reads as 0, so a score of 0 is not
  // recorded.
  if (LoadScore() >= score) return false;
  plat::engine().prefs().setInt(kScoreKey, score);
  return true;
}

int GameData::LoadSelectPlayer() {
  return plat::engine().prefs().getInt(kSelectPlayerKey, 0);
}

std::string GameData::PlayerKey(int index) {
  return "Player_" + std::to_string(index);
}

bool GameData::IsPlayerUnlocked(int index) {
  if (index == 0) return true;
  return ParsePlayerFlag(plat::engine().prefs().getString(PlayerKey(index), ""));
}

bool GameData::ParsePlayerFlag(std::string_view text) {
  return equalsIgnoringCase(text, "True");
}

}  // namespace tr
