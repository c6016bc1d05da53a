#pragma once
// The playback of one clip on a clip player: its time, speed, blend weight and whether it plays.
//
// `time` counts seconds since the clip started and keeps counting past the end for looping,
// ping-pong and clamped clips, so normalizedTime() goes above 1 as they go on; poseTime() is the
// moment of the clip that is shown. A clip that plays `Once` stops and rewinds when it reaches
// its end. Stopping always rewinds.

#include <string>

#include "platform/animation/animation_clip.h"

namespace plat {

class AnimationState {
 public:
  explicit AnimationState(const AnimationClip& clip) : clip_(&clip) {}

  const AnimationClip& clip() const { return *clip_; }
  const std::string& name() const { return clip_->name; }
  float length() const { return clip_->length; }

  float time = 0;   // seconds since the start
  float speed = 1;  // playback rate; negative plays backwards

  // time / length: 0 at the start, 1 at the end of the first pass.
  float normalizedTime() const { return time / length(); }
  void setNormalizedTime(float t) { time = t * length(); }
  // The moment of the clip shown now, in 0..length, after the wrap mode.
  float poseTime() const;

  bool playing() const { return playing_; }
  float weight() const { return weight_; }
  bool fading() const { return fadeRate_ > 0; }

  // Plays on from the current time (a playing clip is not rewound).
  void play() { playing_ = true; }
  // Stops, rewinds and drops the weight to 0.
  void stop();
  // Full weight at once, ending any fade.
  void setFullWeight();
  // Moves the weight to `target` over `seconds` for a change from 0 to 1 (shorter for a smaller
  // change). A clip that fades out to 0 stops there.
  void fadeTo(float target, float seconds);
  // One frame of `dt` seconds: time, fade and wrap mode.
  void advance(float dt);

 private:
  void advanceFade(float dt);
  bool pastEnd() const { return time >= length() || time < 0; }

  const AnimationClip* clip_;
  bool playing_ = false;
  float weight_ = 0;
  float fadeTarget_ = 0;
  float fadeRate_ = 0;  // weight per second; 0 when not fading
};

}  // namespace plat
