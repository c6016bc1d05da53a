#pragma once
// The in-run interface's component types, for the data files.

#include "platform/data/data_registry.h"

namespace tr {

void registerHudComponents(plat::DataRegistry& registry);

}  // namespace tr
