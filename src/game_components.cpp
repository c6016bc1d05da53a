/*
 * Builds the registry of component types that the data loader works from, and loads the game with
 * it. loadGame registers the platform's types, then has registerGameComponents add those of each
 * subsystem, and passes the filled registry on.
 */
#include "game_components.h"

#include "ads/ads_components.h"
#include "frontend/frontend_components.h"
#include "hints/hints_components.h"
#include "hud/hud_components.h"
#include "items/item_components.h"
#include "leaderboard/leaderboard_components.h"
#include "meta/meta_components.h"
#include "player/player_components.h"
#include "presentation/presentation_components.h"
#include "project/project_components.h"
#include "run/run_components.h"
#include "world/register_world_components.h"

// Each subsystem adds its component types here as it comes into the game.
void registerGameComponents(plat::DataRegistry& registry) {
  tr::registerRunComponents(registry);
  tr::registerPlayerComponents(registry);
  tr::registerItemComponents(registry);
  tr::registerPresentationComponents(registry);
  tr::registerProjectComponents(registry);
  tr::registerHudComponents(registry);
  tr::registerAdsComponents(registry);
  tr::registerWorldComponents(registry);
  tr::registerFrontendComponents(registry);
  tr::registerMetaComponents(registry);
  tr::registerLeaderboardComponents(registry);
  tr::registerHintsComponents(registry);
}

plat::GameData loadGame(plat::Engine& engine, const plat::DataSource& source) {
  plat::DataRegistry registry;
  plat::registerPlatformTypes(registry);
  registerGameComponents(registry);
  // Both registrations must come before this call, since the loader works from the registry as it
  // stands. The registry is destroyed on return, so nothing in the result may refer to it.
  return plat::loadGameData(engine, registry, source);
}
