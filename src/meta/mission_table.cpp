/*
 * Finds the loaded mission table and works out missions and streak rewards from it. At serves the
 * listed missions first and then repeats them in rounds with larger numbers. It divides by the
 * number of missions, so the empty table Current falls back to must not reach it.
 */
#include "meta/mission_table.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"

namespace tr {

namespace {

// Generated targets and rewards stop rising here, far below where a count could wrap.
constexpr double kLargestGenerated = 1e9;

// Growth is a share of the base per round and does not compound: 20 at 0.5 gives 30, then 40. The
// cap comes before the cast, which keeps the result within int.
int grown(int base, float growth, int round) {
  const double value = std::ceil(base * (1.0 + static_cast<double>(growth) * round));
  return static_cast<int>(std::min(value, kLargestGenerated));
}

}  // namespace

const MissionTable& MissionTable::Current() {
  // Static, so the returned reference stays valid after the call.
  static const MissionTable none;
  const MissionTable* configured = plat::engine().assets().find<MissionTable>(kAssetName);
  return configured ? *configured : none;
}

void MissionTable::validate(plat::DataCheck& check) const {
  if (missions.empty()) check.fail("missions", "expected at least one mission");
  if (targetGrowth <= 0) check.fail("targetGrowth", "expected a growth above 0");
  if (rewardGrowth < 0) check.fail("rewardGrowth", "expected a growth of at least 0");
  if (streakRewards.empty()) check.fail("streakRewards", "expected at least one reward");
  for (size_t i = 0; i < streakRewards.size(); ++i)
    if (streakRewards[i] < 0)
      check.fail("streakRewards/" + std::to_string(i), "expected a reward of at least 0");
}

Mission MissionTable::At(int index) const {
  const int count = static_cast<int>(missions.size());
  index = std::max(index, 0);
  if (index < count) return missions[index];
  // With 10 missions, index 23 is 13 past the listed ones: round 2 of missions[3].
  const int round = (index - count) / count + 1;
  Mission mission = missions[(index - count) % count];
  mission.target = grown(mission.target, targetGrowth, round);
  mission.reward = grown(mission.reward, rewardGrowth, round);
  return mission;
}

int MissionTable::StreakReward(int streak) const {
  if (streakRewards.empty() || streak < 1) return 0;
  // With three rewards, a streak of 5 is cut to 3 and pays the third.
  const size_t day = std::min(static_cast<size_t>(streak), streakRewards.size());
  return streakRewards[day - 1];
}

}  // namespace tr
