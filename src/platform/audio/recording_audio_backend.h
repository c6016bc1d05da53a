#pragma once
// An audio backend that plays nothing and records every call, in order.

#include <iosfwd>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace plat {

struct AudioCall {
  enum class Kind { OneShot, StartSource, StopSource, SourceVolume, Muted };
  Kind kind;
  const AudioClip* clip = nullptr;  // one-shots and starts
  Vec3 position{0};                 // one-shots
  float volume = 0;                 // one-shots, starts and volume changes
  int source = 0;                   // source calls
  bool loop = false;                // starts
  bool muted = false;               // mute changes

  friend bool operator==(const AudioCall&, const AudioCall&) = default;
};

// One line of text for a call, such as "StartSource Theme source 1 volume 0.5 loop".
std::ostream& operator<<(std::ostream& out, const AudioCall& call);

class RecordingAudioBackend final : public AudioBackend {
 public:
  void playOneShot(const AudioClip& clip, Vec3 position, float volume) override;
  void startSource(int id, const AudioClip& clip, bool loop, float volume) override;
  void stopSource(int id) override;
  void setSourceVolume(int id, float volume) override;
  void setMuted(bool muted) override;

  const std::vector<AudioCall>& calls() const { return calls_; }
  void clear() { calls_.clear(); }

 private:
  std::vector<AudioCall> calls_;
};

}  // namespace plat
