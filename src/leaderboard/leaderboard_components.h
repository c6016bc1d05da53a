#pragma once
// The leaderboard's pieces of the interface, for the data files.

#include "platform/data/data_registry.h"

namespace tr {

void registerLeaderboardComponents(plat::DataRegistry& registry);

}  // namespace tr
