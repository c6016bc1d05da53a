#pragma once
// A named animation clip: how long it lasts, what happens at its end, and the joint tracks it
// moves.

#include <string>
#include <vector>

#include "platform/animation/animation_track.h"

namespace plat {

// What a clip does when its time passes the end.
enum class WrapMode {
  Once,          // stops and rewinds to the beginning
  Loop,          // starts over
  PingPong,      // plays backwards to the beginning, then forwards again
  ClampForever,  // holds the last pose while it goes on playing
};

struct AnimationClip {
  std::string name;  // the key of the clip in the data files; players know it by this name
  float length = 1;  // seconds, greater than 0
  WrapMode wrapMode = WrapMode::Once;
  std::vector<AnimationTrack> tracks = {};  // may be left out when a clip is written in code

  template <class V>
  void fields(V& v) {
    v("length", length);
    v("wrapMode", wrapMode);
    v("tracks", tracks);
  }
  // Normalised time divides by the length.
  template <class Check>
  void validate(Check& check) const {
    if (!(length > 0)) check.fail("length", "a clip needs a length above 0 seconds");
  }
};

}  // namespace plat
