#pragma once
// Switches between the screens of the one loaded scene: activates the objects and shows the panel
// groups of the wanted screen, deactivates and hides those of every other, and drives what goes
// with a screen: the banner (shown on the title, hidden on the shop and the game), the black cover
// that fades out on entering the game, the fog (off in the shop only) and the analytics report.
// No behaviour depends on the current screen: it is whatever the last Load made active. The last
// screen loaded is kept only for the headless trace.

#include <optional>
#include <vector>

#include "frontend/scene.h"
#include "frontend/scene_enum.h"
#include "platform/core/component.h"
#include "platform/core/component_type.h"
#include "platform/core/handle.h"
#include "platform/ui/image.h"

namespace tr {

class ScenesManager : public plat::Component {
 public:
  static inline plat::Handle<ScenesManager> instance;

  std::vector<Scene> scenes;
  // The screen shown when the manager starts; configured as "start" (the member cannot share its
  // name with the start hook).
  SceneEnum startScreen = SceneEnum::None;
  plat::Handle<plat::Image> loading;

  // How long the cover stays black, and how long it then takes to become transparent.
  static constexpr float kFadeDelay = 0.1f;
  static constexpr float kFadeSeconds = 0.1f;

  void start() override;

  void Load(SceneEnum scene);
  // Paints the cover black at once and fades it to transparent white shortly after.
  void Fade();
  // Deletes every key of the preferences store.
  void ClearData();

  // The screen of the last Load, for the trace; none before the first.
  std::optional<SceneEnum> LastLoaded() const { return lastLoaded; }

  static void methods(plat::MethodTable<ScenesManager>& m) {
    m.add("ClearData", &ScenesManager::ClearData);
  }

  template <class V>
  void fields(V& v) {
    v("scenes", scenes);
    v("start", startScreen);
    v("loading", loading);
  }

 private:
  void ShowOrHideBanner(SceneEnum scene);
  void Report(SceneEnum scene);
  static void Apply(const Scene& entry, bool active);

  std::optional<SceneEnum> lastLoaded;
};

}  // namespace tr
