/*
 * Adds up the sampled poses of the playing clips, each multiplied by its weight, then divides by
 * the total weight, so the weights need not sum to 1.
 */
#include "platform/render/joint_pose_blend.h"

namespace plat {

namespace {

// If a clip has two tracks for the joint, the first one wins.
const AnimationTrack* findTrack(const AnimationClip& clip, std::string_view joint) {
  for (const AnimationTrack& track : clip.tracks)
    if (track.joint == joint) return &track;
  return nullptr;
}

}  // namespace

std::optional<JointPose> blendJointPose(Animation& player, std::string_view joint) {
  JointPose sum;
  float totalWeight = 0;
  for (const AnimationClip* clip : player.clips) {
    if (!clip) continue;
    const AnimationTrack* track = findTrack(*clip, joint);
    if (!track) continue;
    const AnimationState* state = player.state(clip->name);
    if (!state || !state->playing() || state->weight() <= 0) continue;
    const JointPose pose = track->sample(state->poseTime());
    sum.rotation += pose.rotation * state->weight();
    sum.offset += pose.offset * state->weight();
    totalWeight += state->weight();
  }
  // Nothing contributed, and the division below would be by zero.
  if (totalWeight <= 0) return std::nullopt;
  // Weights 0.5 and 0.25 with offsets 1 and 4 give 1.5 / 0.75 = 2.
  return JointPose{sum.rotation / totalWeight, sum.offset / totalWeight};
}

}  // namespace plat
