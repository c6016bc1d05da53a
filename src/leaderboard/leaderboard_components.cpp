/*
 * Registers the result line and the board screen under the names the data files use.
 */
#include "leaderboard/leaderboard_components.h"

#include "leaderboard/board_result_line.h"
#include "leaderboard/board_screen.h"

namespace tr {

void registerLeaderboardComponents(plat::DataRegistry& registry) {
  registry.addComponent<BoardResultLine>("BoardResultLine");
  registry.addComponent<BoardScreen>("BoardScreen");
}

}  // namespace tr
