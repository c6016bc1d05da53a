#pragma once
// Makes the project scaffolding's components known to the data files.

#include "platform/data/data_registry.h"

namespace tr {

void registerProjectComponents(plat::DataRegistry& registry);

}  // namespace tr
