#pragma once
// Makes every game component type and record known to the data files.

#include "platform/data/data_loader.h"
#include "platform/data/data_registry.h"

void registerGameComponents(plat::DataRegistry& registry);

// Loads the game's data into `engine` with every platform and game type known. Throws DataError.
plat::GameData loadGame(plat::Engine& engine, const plat::DataSource& source);
