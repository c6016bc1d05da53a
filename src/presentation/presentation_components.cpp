/*
 * Binds text names to the presentation component types in the registry it is given, and keeps no
 * state of its own.
 */
#include "presentation/presentation_components.h"

#include "presentation/animation_manager.h"
#include "presentation/camera_follow.h"
#include "presentation/district_sky.h"
#include "presentation/hit_stumble.h"
#include "presentation/pickup_burst.h"
#include "presentation/setting_material.h"
#include "presentation/sound_manager.h"
#include "presentation/sprint_view.h"

namespace tr {

void registerPresentationComponents(plat::DataRegistry& registry) {
  // Data files refer to the quoted name, so a renamed class must keep its string or existing data
  // no longer matches it.
  registry.addComponent<CameraFollow>("CameraFollow");
  registry.addComponent<AnimationManager>("AnimationManager");
  registry.addComponent<SoundManager>("SoundManager");
  registry.addComponent<SettingMaterial>("SettingMaterial");
  registry.addComponent<DistrictSky>("DistrictSky");
  registry.addComponent<HitStumble>("HitStumble");
  registry.addComponent<PickupBurst>("PickupBurst");
  registry.addComponent<SprintView>("SprintView");
}

}  // namespace tr
