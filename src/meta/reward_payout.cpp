/*
 * Pays only amounts above zero; anything else leaves balance and record unchanged.
 */
#include "meta/reward_payout.h"

#include "meta/player_record.h"
#include "run/game_data.h"

namespace tr {

void PayReward(int coins) {
  if (coins <= 0) return;
  GameData::ChangeCoin(coins);
  PlayerRecord::AddCoinsEarned(coins);
}

}  // namespace tr
