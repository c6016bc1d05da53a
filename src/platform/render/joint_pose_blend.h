#pragma once
// The pose that the clips playing on a clip player give one of its joints (a descendant object
// named like a track's joint): the weighted mean of the poses of every playing clip that moves
// it, so a cross-fade blends the two clips.

#include <optional>
#include <string_view>

#include "platform/animation/animation.h"
#include "platform/animation/animation_track.h"

namespace plat {

// None when no playing clip of `player` has a track for `joint`.
std::optional<JointPose> blendJointPose(Animation& player, std::string_view joint);

}  // namespace plat
