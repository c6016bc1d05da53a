#pragma once
// The layer around the runs (missions, the player's record, the daily run) for the data files.

#include "platform/data/data_registry.h"

namespace tr {

void registerMetaComponents(plat::DataRegistry& registry);

}  // namespace tr
