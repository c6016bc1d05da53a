#pragma once
// One named sound effect of the sound list.

#include <string>

#include "platform/audio/audio_clip.h"

namespace tr {

struct SoundGroup {
  const plat::AudioClip* audioClip = nullptr;
  std::string soundName;

  template <class V>
  void fields(V& v) {
    v("audioClip", audioClip);
    v("soundName", soundName);
  }
};

}  // namespace tr
