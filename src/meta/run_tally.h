#pragma once
// What the player did in the current run, as the missions count it. The run's distance, coins,
// score and revivals are taken from the run state each frame; the moments below are told by the
// runner and the items as they happen.

#include <array>

#include "items/type_item.h"
#include "meta/mission.h"

namespace tr {

enum class RunMoment { Jump, RollUnderBar, LaneChange, Coin, PowerUp };

struct RunTally {
  // Two coins taken at most this far apart (game seconds) are in a row.
  static constexpr float kCoinsInARowGap = 1;

  float distance = 0;
  int coins = 0;
  int score = 0;
  int revivals = 0;
  int jumps = 0;
  int rollsUnderBars = 0;
  int laneChanges = 0;
  int coinsInARow = 0;            // the longest row of the run
  int currentRow = 0;             // the row being collected
  float lastCoinTime = -1;        // game time of the last coin; below 0 before the first
  std::array<int, 9> powerUps{};  // by TypeItem
  bool daily = false;
  bool finished = false;  // the run's result has been shown

  // Counts a moment at game time `now` (coins in a row need it); `item` names a power-up.
  void Note(RunMoment moment, float now, TypeItem item = TypeItem::Null);
  // The mission's count in this run.
  int Value(const Mission& mission) const;
};

}  // namespace tr
