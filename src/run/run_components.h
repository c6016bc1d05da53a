#pragma once
// Makes the run core's components known to the data files.

#include "platform/data/data_registry.h"

namespace tr {

void registerRunComponents(plat::DataRegistry& registry);

}  // namespace tr
