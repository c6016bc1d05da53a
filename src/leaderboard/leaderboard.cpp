/*
 * Holds one program-wide pointer to the board in use, null until SetCurrent.
 */
#include "leaderboard/leaderboard.h"

namespace tr {

namespace {

Leaderboard* current = nullptr;

}  // namespace

Leaderboard* Leaderboard::Current() {
  return current;
}

void Leaderboard::SetCurrent(Leaderboard* board) {
  current = board;
}

}  // namespace tr
