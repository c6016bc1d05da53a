/*
 * Copies the board's line on every update, so a late answer still appears.
 */
#include "leaderboard/board_result_line.h"

#include "leaderboard/leaderboard.h"

namespace tr {

void BoardResultLine::update() {
  if (!text) return;
  const Leaderboard* board = Leaderboard::Current();
  text->text = board ? board->ResultLine() : "";
}

}  // namespace tr
