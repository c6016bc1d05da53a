/*
 * Turns moments of play into counters and reads them back as mission counts. Note updates the
 * counters as things happen, while Value picks the number for a mission's kind without changing
 * anything. Distance, coins, score and revivals are not touched by Note and must have been filled
 * in before Value is asked.
 */
#include "meta/run_tally.h"

#include <algorithm>
#include <numeric>

#include "meta/district_reach.h"
#include "run/whole_count.h"

namespace tr {

void RunTally::Note(RunMoment moment, float now, TypeItem item) {
  switch (moment) {
    case RunMoment::Jump:
      ++jumps;
      return;
    case RunMoment::RollUnderBar:
      ++rollsUnderBars;
      return;
    case RunMoment::LaneChange:
      ++laneChanges;
      return;
    case RunMoment::Coin:
      // Coins at 2.0, 2.8 and 4.5 seconds give rows of 1, 2 and 1, so the longest row stays 2. A
      // gap of exactly one second still continues the row.
      currentRow = lastCoinTime >= 0 && now - lastCoinTime <= kCoinsInARowGap ? currentRow + 1 : 1;
      lastCoinTime = now;
      coinsInARow = std::max(coinsInARow, currentRow);
      return;
    case RunMoment::PowerUp:
      // An item whose value lies outside the array is not counted.
      if (const auto k = static_cast<size_t>(item); k < powerUps.size()) ++powerUps[k];
      return;
  }
}

int RunTally::Value(const Mission& mission) const {
  switch (mission.kind) {
    case MissionKind::Coins:
      return coins;
    case MissionKind::Distance:
      return WholeCount(distance);
    case MissionKind::Score:
      return score;
    case MissionKind::Jumps:
      return jumps;
    case MissionKind::RollsUnderBars:
      return rollsUnderBars;
    case MissionKind::LaneChanges:
      return laneChanges;
    case MissionKind::PowerUps:
      // A mission with no particular item counts power-ups of every type together.
      if (mission.item == TypeItem::Null)
        return std::accumulate(powerUps.begin(), powerUps.end(), 0);
      return powerUps[static_cast<size_t>(mission.item) % powerUps.size()];
    case MissionKind::NoRevival:
      // The first revival drops the count to 0 for the rest of the run.
      return revivals == 0 ? WholeCount(distance) : 0;
    case MissionKind::CoinsInARow:
      return coinsInARow;
    case MissionKind::District:
      return DistrictAt(distance);
    case MissionKind::DailyRuns:
      return finished && daily ? 1 : 0;
    case MissionKind::Runs:
      return finished ? 1 : 0;
  }
  return 0;
}

}  // namespace tr
