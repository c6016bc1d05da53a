#pragma once
// Sound through OpenAL: each clip file decoded once into a buffer, one-shots on a fixed set of
// voices, and one source per numbered source (the music), looping when asked. Muting turns the
// listener down and leaves everything playing.

#include <AL/al.h>

#include <filesystem>
#include <map>
#include <memory>

#include "platform/audio/audio_backend.h"
#include "platform/audio/openal/clip_buffers.h"
#include "platform/audio/openal/one_shot_voices.h"
#include "platform/audio/openal/openal_device.h"

namespace plat {

class OpenAlAudioBackend final : public AudioBackend {
 public:
  // How many one-shots sound at once; one more cuts off the oldest.
  static constexpr int kOneShotVoices = 16;

  // Clip files are read from under `assetsFolder`.
  OpenAlAudioBackend(std::unique_ptr<OpenAlDevice> device, std::filesystem::path assetsFolder);
  ~OpenAlAudioBackend() override;

  void playOneShot(const AudioClip& clip, Vec3 position, float volume) override;
  void startSource(int id, const AudioClip& clip, bool loop, float volume) override;
  void stopSource(int id) override;
  void setSourceVolume(int id, float volume) override;
  void setMuted(bool muted) override;

  OpenAlDevice& device() { return *device_; }

 private:
  // Declared in the order they are made: the device outlives the sources and buffers on it.
  std::unique_ptr<OpenAlDevice> device_;
  ClipBuffers buffers_;
  OneShotVoices oneShots_;
  std::map<int, ALuint> sources_;  // by source number, from start until stop
};

}  // namespace plat
