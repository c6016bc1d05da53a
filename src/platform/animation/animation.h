#pragma once
// The clip player on an object. It knows its clips by name and plays them in place of one
// another: playing a clip stops the others, cross-fading blends them out. The engine advances
// every enabled player once per frame, after the per-frame calls and routines, so a clip asked
// for in frame N's update has moved on by frame N's dt when it is read in frame N+1.
//
// Asking for a clip that already plays never rewinds it; callers repeat play() or crossFade()
// every frame and rely on this.

#include <deque>
#include <string_view>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/animation/animation_state.h"
#include "platform/core/component.h"

namespace plat {

class Animation : public Component {
 public:
  Animation() = default;
  // A copy takes the clips and settings, not what is playing.
  Animation(const Animation& other)
      : Component(other), clips(other.clips), playAutomatically(other.playAutomatically) {}

  std::vector<const AnimationClip*> clips;
  bool playAutomatically = true;  // plays the first clip when the player starts

  template <class V>
  void fields(V& v) {
    v("clips", clips);
    v("playAutomatically", playAutomatically);
  }

  // Plays the clip at full weight and stops every other clip. An unknown name logs a warning.
  void play(std::string_view clipName);
  // Fades the clip in over `fadeLength` seconds and the others out, stopping them at the end of
  // the fade; the clip plays from now on. An unknown name logs a warning.
  void crossFade(std::string_view clipName, float fadeLength = 0.3f);
  // Stops and rewinds every clip, or one.
  void stop();
  void stop(std::string_view clipName);
  bool isPlaying(std::string_view clipName) const;
  bool isPlaying() const;
  // The playback of a clip, or nullptr when the player has no clip of that name. The pointer
  // stays valid as long as the player.
  AnimationState* state(std::string_view clipName);

  // Engine use: one frame of every playing clip.
  void advance(float dt);

  void onEnable() override;
  void start() override;
  void onDisable() override;

 private:
  const AnimationClip* findClip(std::string_view clipName) const;
  const AnimationState* findState(std::string_view clipName) const;
  // The state of a known clip, or nullptr with a warning naming `operation`.
  AnimationState* stateOrWarn(std::string_view clipName, std::string_view operation);
  void stopAllBut(const AnimationState& kept);

  // Made on first use of each clip; a deque keeps handed-out pointers valid.
  std::deque<AnimationState> states_;
};

}  // namespace plat
