#pragma once
// The front end's component types, for the data files.

#include "platform/data/data_registry.h"

namespace tr {

void registerFrontendComponents(plat::DataRegistry& registry);

}  // namespace tr
