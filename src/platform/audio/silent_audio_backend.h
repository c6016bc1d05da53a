#pragma once
// An audio backend that plays nothing and keeps nothing: the game's sound when there is no sound
// device.

#include "platform/audio/audio_backend.h"

namespace plat {

class SilentAudioBackend final : public AudioBackend {
 public:
  void playOneShot(const AudioClip&, Vec3, float) override {}
  void startSource(int, const AudioClip&, bool, float) override {}
  void stopSource(int) override {}
  void setSourceVolume(int, float) override {}
  void setMuted(bool) override {}
};

}  // namespace plat
