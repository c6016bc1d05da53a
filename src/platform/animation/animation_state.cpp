/*
 * Moves one clip's time and weight forward and folds the time into a position within the clip. A
 * frame adds the scaled time, then steps the fade, then checks the end; either of the last two can
 * stop and rewind the clip. The fade uses plain frame time, so the playback speed does not change
 * it.
 */
#include "platform/animation/animation_state.h"

#include <algorithm>
#include <cmath>

namespace plat {

namespace {

// Weights closer than this to a fade's target have reached it (frame steps add up with rounding).
constexpr float kWeightTolerance = 1e-4f;

// std::fmod keeps the sign of the value: -0.25 with period 1 gives -0.25, moved up to 0.75.
float positiveModulo(float value, float period) {
  const float r = std::fmod(value, period);
  return r < 0 ? r + period : r;
}

}  // namespace

float AnimationState::poseTime() const {
  const float len = length();
  switch (clip_->wrapMode) {
    case WrapMode::Loop:
      return positiveModulo(time, len);
    case WrapMode::PingPong: {
      // With length 2 and time 3, t is 3 and the pose is at 4 - 3 = 1, on the way back.
      const float t = positiveModulo(time, 2 * len);
      return t > len ? 2 * len - t : t;
    }
    case WrapMode::Once:
    case WrapMode::ClampForever:
      break;
  }
  return std::clamp(time, 0.0f, len);
}

void AnimationState::stop() {
  playing_ = false;
  time = 0;
  weight_ = 0;
  fadeRate_ = 0;
}

void AnimationState::setFullWeight() {
  weight_ = 1;
  fadeRate_ = 0;
}

void AnimationState::fadeTo(float target, float seconds) {
  // The rate is per whole unit of weight: 0.4 seconds gives 2.5, so going from 0.5 to 1 takes 0.2
  // seconds. `seconds` must be above 0.
  fadeTarget_ = target;
  fadeRate_ = 1 / seconds;
}

void AnimationState::advance(float dt) {
  if (!playing_) return;
  time += dt * speed;
  advanceFade(dt);
  if (!playing_) return;
  // Played backwards, a Once clip ends when its time drops below 0.
  if (clip_->wrapMode == WrapMode::Once && pastEnd()) stop();
}

void AnimationState::advanceFade(float dt) {
  if (!fading()) return;
  const float step = dt * fadeRate_;
  // The last step lands exactly on the target instead of overshooting, which the test against 0
  // below relies on.
  if (std::abs(fadeTarget_ - weight_) > step + kWeightTolerance) {
    weight_ += fadeTarget_ > weight_ ? step : -step;
    return;
  }
  weight_ = fadeTarget_;
  fadeRate_ = 0;
  if (weight_ == 0) stop();
}

}  // namespace plat
