#include "presentation/presentation_components.h"

#include "presentation/animation_manager.h"
#include "presentation/camera_follow.h"
#include "presentation/district_sky.h"
#include "presentation/setting_material.h"
#include "presentation/sound_manager.h"

namespace tr {

void registerPresentationComponents(plat::DataRegistry& registry) {
  registry.addComponent<CameraFollow>("CameraFollow");
  registry.addComponent<AnimationManager>("AnimationManager");
  registry.addComponent<SoundManager>("SoundManager");
  registry.addComponent<SettingMaterial>("SettingMaterial");
  registry.addComponent<DistrictSky>("DistrictSky");
}

}  // namespace tr
