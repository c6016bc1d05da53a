#pragma once
// One animation slot of a character: the clip (its name is the key under which the character's
// clip player knows it) and the slot's playback-speed factor.

#include "platform/animation/animation_clip.h"

namespace tr {

struct AnimationSet {
  const plat::AnimationClip* animation = nullptr;
  float speedAnimation = 1.0f;

  template <class V>
  void fields(V& v) {
    v("animation", animation);
    v("speedAnimation", speedAnimation);
  }
};

}  // namespace tr
