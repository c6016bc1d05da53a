#pragma once
// Makes the world generator's component types known to the data files.

#include "platform/data/data_registry.h"

namespace tr {

void registerWorldComponents(plat::DataRegistry& registry);

}  // namespace tr
