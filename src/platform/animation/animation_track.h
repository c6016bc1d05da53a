#pragma once
// The keyframes of one joint in a clip: rotation and offset at points in time, sampled with
// straight-line blending between neighbouring keys.

#include <string>
#include <vector>

#include "platform/core/math.h"

namespace plat {

// Where a joint is at one moment: Euler angles in degrees and an offset from its rest place.
struct JointPose {
  Vec3 rotation{0};
  Vec3 offset{0};
  friend bool operator==(const JointPose&, const JointPose&) = default;
};

struct JointKey {
  float time = 0;  // seconds from the start of the clip
  Vec3 rotation{0};
  Vec3 offset{0};

  template <class V>
  void fields(V& v) {
    v("time", time);
    v("rotation", rotation);
    v("offset", offset);
  }
};

struct AnimationTrack {
  std::string joint;
  std::vector<JointKey> keys;  // in time order

  // The pose at `time`: the first key's before it, the last key's after it, the rest pose when
  // there are no keys.
  JointPose sample(float time) const;

  template <class V>
  void fields(V& v) {
    v("joint", joint);
    v("keys", keys);
  }
};

}  // namespace plat
