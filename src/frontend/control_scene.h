#pragma once
// A stand-alone press-any-key switch: the first key or mouse press plays a click and, half a
// second later, asks for the platform scene "Shop" by name. It fires once per lifetime.

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/component_type.h"

namespace tr {

class ControlScene : public plat::Component {
 public:
  const plat::AudioClip* sfxButton = nullptr;

  static constexpr float kLoadDelay = 0.5f;
  static constexpr const char* kSceneName = "Shop";

  void update() override;
  void LoadScene();

  static void methods(plat::MethodTable<ControlScene>& m) {
    m.add("LoadScene", &ControlScene::LoadScene);
  }

  template <class V>
  void fields(V& v) {
    v("sfxButton", sfxButton);
  }

 private:
  bool oneshotSfx = false;
};

}  // namespace tr
