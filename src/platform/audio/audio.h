#pragma once
// Sound: one-shot clips at a world position and music sources, through a backend (a device, or a
// recorder in tests and headless runs). The backend is a recording one until a front sets
// another.

#include <memory>

#include "platform/core/math.h"

namespace plat {

class AudioBackend;
struct AudioClip;

class Audio {
 public:
  Audio();
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  AudioBackend& backend() { return *backend_; }
  // The new backend takes over the mute state.
  void setBackend(std::unique_ptr<AudioBackend> backend);

  // Plays `clip` once at `position`, independent of any source. A null clip plays nothing and
  // logs a warning.
  void playClipAtPoint(const AudioClip* clip, Vec3 position, float volume = 1);

  void setMuted(bool muted);
  bool muted() const { return muted_; }

  // A number for a new source, never handed out before.
  int newSourceId() { return ++lastSourceId_; }

 private:
  std::unique_ptr<AudioBackend> backend_;
  bool muted_ = false;
  int lastSourceId_ = 0;
};

}  // namespace plat
