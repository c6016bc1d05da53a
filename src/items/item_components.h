#pragma once
// Makes the item and pickup components known to the data files.

#include "platform/data/data_registry.h"

namespace tr {

void registerItemComponents(plat::DataRegistry& registry);

}  // namespace tr
