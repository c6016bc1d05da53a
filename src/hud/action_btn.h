#pragma once
// A texture button on a screen-space texture of its own object: pressed it shows `actived` (and
// clicks), released over after a press on it it loads the scene `levelName`, left it shows
// `normal` again.

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/ui/pointer_contact.h"
#include "platform/ui/texture.h"

namespace tr {

class ActionBtn : public plat::Component {
 public:
  const plat::Texture* normal = nullptr;
  const plat::Texture* actived = nullptr;
  std::string levelName;
  const plat::AudioClip* sfxButton = nullptr;

  void update() override;

  void OnMouseDown();
  void OnMouseUpAsButton();
  void OnMouseExit();

  template <class V>
  void fields(V& v) {
    v("normal", normal);
    v("actived", actived);
    v("levelName", levelName);
    v("sfxButton", sfxButton);
  }

 private:
  plat::PointerContact contact;
};

}  // namespace tr
