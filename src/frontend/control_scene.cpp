#include "frontend/control_scene.h"

#include "platform/core/engine.h"

namespace tr {

void ControlScene::update() {
  if (!plat::engine().input().anyKeyDown() || oneshotSfx) return;
  if (sfxButton) plat::engine().audio().playClipAtPoint(sfxButton, plat::Vec3(0), 1);
  invoke("LoadScene", kLoadDelay);
  oneshotSfx = true;
}

void ControlScene::LoadScene() {
  plat::engine().loadScene(kSceneName);
}

}  // namespace tr
