#pragma once
// A sound source on an object, such as the background music: one clip, looping or not, at a
// volume. It stops when its component is disabled or destroyed.

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace plat {

class AudioSource : public Component {
 public:
  AudioSource() = default;
  // A copy takes the settings, not the playback.
  AudioSource(const AudioSource& other)
      : Component(other),
        clip(other.clip),
        loop(other.loop),
        volume(other.volume),
        playOnAwake(other.playOnAwake) {}

  const AudioClip* clip = nullptr;
  bool loop = false;
  float volume = 1;          // change it with setVolume while the source plays
  bool playOnAwake = false;  // plays whenever the component is enabled

  template <class V>
  void fields(V& v) {
    v("clip", clip);
    v("loop", loop);
    v("volume", volume);
    v("playOnAwake", playOnAwake);
  }

  // Starts the clip from its beginning, also when it already plays. Without a clip, or on a
  // disabled component, it logs a warning and plays nothing.
  void play();
  void stop();
  // From play until stop, or until a clip that does not loop and has a known length runs out.
  bool isPlaying() const;
  void setVolume(float newVolume);

  void onEnable() override;
  void onDisable() override;

 private:
  // The backend's number for this source, taken on the first play.
  int sourceId();

  int sourceId_ = 0;
  // What the last play started, until stopped.
  const AudioClip* playing_ = nullptr;
  bool playingLoop_ = false;
  double startTime_ = 0;
};

}  // namespace plat
