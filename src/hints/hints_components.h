#pragma once
// Registers the first-run hints' component types for the data files.

#include "platform/data/data_registry.h"

namespace tr {

void registerHintsComponents(plat::DataRegistry& registry);

}  // namespace tr
