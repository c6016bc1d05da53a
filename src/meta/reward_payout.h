#pragma once
// Coins paid for a mission or a daily streak: into the same balance as a run's coins (through
// GameData, with its log line), and counted in the player's record as earned.

namespace tr {

void PayReward(int coins);

}  // namespace tr
