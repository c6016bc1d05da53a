#pragma once
// The advertising settings, for the data files.

#include "platform/data/data_registry.h"

namespace tr {

void registerAdsComponents(plat::DataRegistry& registry);

}  // namespace tr
