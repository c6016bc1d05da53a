#include "game_components.h"

// Each subsystem adds its component types here as it comes into the game.
void registerGameComponents(plat::DataRegistry& registry) { (void)registry; }
