#pragma once
// Makes every game component type and record known to the data files.

#include "platform/data/data_registry.h"

void registerGameComponents(plat::DataRegistry& registry);
