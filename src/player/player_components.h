#pragma once
// Makes the runner's components known to the data files.

#include "platform/data/data_registry.h"

namespace tr {

void registerPlayerComponents(plat::DataRegistry& registry);

}  // namespace tr
