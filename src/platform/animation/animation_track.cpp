/*
 * Finds the keys on either side of a time by binary search, which needs them sorted by time, and
 * blends between the two.
 */
#include "platform/animation/animation_track.h"

#include <algorithm>

namespace plat {

namespace {

JointPose poseOf(const JointKey& key) {
  return {key.rotation, key.offset};
}

}  // namespace

JointPose AnimationTrack::sample(float time) const {
  if (keys.empty()) return {};
  auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                [](float t, const JointKey& key) { return t < key.time; });
  if (after == keys.begin()) return poseOf(keys.front());
  if (after == keys.end()) return poseOf(keys.back());
  const JointKey& before = *(after - 1);
  // Keys at 1 and 3 sampled at 1.5 give t = 0.25. The divisor is above 0, since before.time <=
  // time < after->time.
  const float t = (time - before.time) / (after->time - before.time);
  return {lerp(before.rotation, after->rotation, t), lerp(before.offset, after->offset, t)};
}

}  // namespace plat
