#pragma once
// Where sound goes: a device, or a recorder in tests and headless runs. One-shots play to their
// end on their own; sources are numbered by the caller and live until stopped.

#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"

namespace plat {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Plays `clip` once at a world position; plays may overlap freely.
  virtual void playOneShot(const AudioClip& clip, Vec3 position, float volume) = 0;
  // Starts source `id` on `clip` from its beginning, restarting it when it already plays.
  virtual void startSource(int id, const AudioClip& clip, bool loop, float volume) = 0;
  virtual void stopSource(int id) = 0;
  virtual void setSourceVolume(int id, float volume) = 0;
  // Silences everything (or lets it be heard again) without stopping anything.
  virtual void setMuted(bool muted) = 0;
};

}  // namespace plat
