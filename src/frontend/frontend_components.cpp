/*
 * Enters the front end's ten component classes into the given registry, each under a string that
 * matches its class name.
 */
#include "frontend/frontend_components.h"

#include "frontend/control_scene.h"
#include "frontend/home_controller.h"
#include "frontend/mission_list.h"
#include "frontend/overlay_screen.h"
#include "frontend/scenes_manager.h"
#include "frontend/settings_screen.h"
#include "frontend/shop_character.h"
#include "frontend/sound_switch.h"
#include "frontend/splash_controller.h"
#include "frontend/title_character.h"

namespace tr {

// The string and the class are given separately, so renaming a class does not rename its key.
// Changing a string does, and data that still uses the old one no longer matches. A new component
// needs its own line here.
void registerFrontendComponents(plat::DataRegistry& registry) {
  registry.addComponent<ScenesManager>("ScenesManager");
  registry.addComponent<SplashController>("SplashController");
  registry.addComponent<HomeController>("HomeController");
  registry.addComponent<TitleCharacter>("TitleCharacter");
  registry.addComponent<ControlScene>("ControlScene");
  registry.addComponent<ShopCharacter>("ShopCharacter");
  registry.addComponent<SoundSwitch>("SoundSwitch");
  registry.addComponent<OverlayScreen>("OverlayScreen");
  registry.addComponent<SettingsScreen>("SettingsScreen");
  registry.addComponent<MissionList>("MissionList");
}

}  // namespace tr
