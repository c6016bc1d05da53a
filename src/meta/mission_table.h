#pragma once
// The missions in the order they are handed out, as data: an asset of the kind "missionTables"
// named "Missions" (data/missions.json). After the last one the table starts over with every
// target raised by `targetGrowth` of itself per round and every reward by `rewardGrowth`, so
// that there is always a next mission. The streak rewards of the daily run live here too: the
// n-th day in a row pays the n-th entry, the days after the last pay the last.

#include <string>
#include <vector>

#include "meta/mission.h"
#include "platform/data/field_reader.h"

namespace tr {

struct MissionTable {
  std::string name;
  std::vector<Mission> missions;
  float targetGrowth = 0.5f;
  float rewardGrowth = 0.25f;
  std::vector<int> streakRewards;

  static constexpr const char* kAssetName = "Missions";
  // The table of the loaded data; an empty one (no missions, no rewards) when the data has none.
  static const MissionTable& Current();

  template <class V>
  void fields(V& v) {
    v("missions", missions);
    v("targetGrowth", targetGrowth);
    v("rewardGrowth", rewardGrowth);
    v("streakRewards", streakRewards);
  }

  void validate(plat::DataCheck& check) const;

  // The mission handed out at `index` (from 0): the table's, then the generated ones. Needs a
  // table with missions.
  Mission At(int index) const;
  // The coins a daily run pays on the `streak`-th day in a row (from 1); 0 without rewards.
  int StreakReward(int streak) const;
};

}  // namespace tr
