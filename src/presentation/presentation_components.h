#pragma once
// Makes the presentation components known to the data files.

#include "platform/data/data_registry.h"

namespace tr {

void registerPresentationComponents(plat::DataRegistry& registry);

}  // namespace tr
