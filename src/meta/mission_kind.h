#pragma once
// What a mission asks of the player. The data names the kinds by these members.

#include <array>
#include <cstdint>

#include "platform/data/enum_names.h"

namespace tr {

enum class MissionKind : int32_t {
  Coins = 0,           // coins collected
  Distance = 1,        // units of road run
  Score = 2,           // score of a run
  Jumps = 3,           // jumps
  RollsUnderBars = 4,  // roll obstacles passed under while rolling
  LaneChanges = 5,     // lane changes
  PowerUps = 6,        // power-ups taken (a given one, or any)
  NoRevival = 7,       // distance run before any revival
  CoinsInARow = 8,     // coins taken each within a second of the last
  District = 9,        // the district a run reaches
  DailyRuns = 10,      // daily runs finished
  Runs = 11,           // runs finished
};

// Kinds that only a runner steered by the player can make progress in.
bool IsSkillKind(MissionKind kind);

}  // namespace tr

template <>
struct plat::EnumNames<tr::MissionKind> {
  static constexpr std::array<const char*, 12> names{
      "Coins",    "Distance",  "Score",       "Jumps",    "RollsUnderBars", "LaneChanges",
      "PowerUps", "NoRevival", "CoinsInARow", "District", "DailyRuns",      "Runs"};
};
