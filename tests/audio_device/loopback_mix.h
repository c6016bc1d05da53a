#pragma once
// An OpenAL backend on a loopback device, so that a test hears what was played: it mixes the next
// stretch of sound on request and measures it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/openal/openal_audio_backend.h"
#include "platform/audio/openal/openal_device.h"
#include "platform/core/engine.h"

namespace testing_support {

inline constexpr int kMixRate = 24000;
inline const std::filesystem::path kShippedAssets = TR_SOURCE_DIR "/assets";
// A mix louder than this (of full scale 1) is heard; a mix of nothing is exactly 0.
inline constexpr float kHeard = 0.03f;

// The loudest sample of a stretch of mixed sound.
inline float peakOf(const std::vector<float>& samples) {
  float peak = 0;
  for (float sample : samples)
    peak = std::max(peak, std::abs(sample));
  return peak;
}

// An OpenAL backend on a loopback device; null (with the reason) where OpenAL has none.
inline std::unique_ptr<plat::OpenAlAudioBackend> loopbackBackend(std::string& reason) {
  std::unique_ptr<plat::OpenAlDevice> device = plat::OpenAlDevice::openLoopback(kMixRate, reason);
  if (!device) return nullptr;
  return std::make_unique<plat::OpenAlAudioBackend>(std::move(device), kShippedAssets);
}

class LoopbackMix : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string reason;
    backend = loopbackBackend(reason);
    if (!backend) GTEST_SKIP() << reason;
  }

  // The loudest sample of the next `seconds` of the mix.
  float peakOver(double seconds) {
    return peakOf(backend->device().render(static_cast<int>(seconds * kMixRate)));
  }
  // Lets the mixer's short fades after a change (a start, a stop, a new gain) run out.
  void settle() { peakOver(0.02); }

  int warnings() {
    return static_cast<int>(std::count_if(
        engine.log().lines().begin(), engine.log().lines().end(),
        [](const plat::LogLine& line) { return line.level == plat::LogLevel::Warning; }));
  }
  bool logHas(std::string_view part) {
    return std::any_of(
        engine.log().lines().begin(), engine.log().lines().end(),
        [&](const plat::LogLine& line) { return line.text.find(part) != std::string::npos; });
  }

  plat::Engine engine;  // its log takes the backend's warnings
  std::unique_ptr<plat::OpenAlAudioBackend> backend;
  // Shipped sounds: a 0.2 s chime, a 0.15 s whoosh, and the music.
  const plat::AudioClip coin{"GetCoin", "sounds/get_coin.ogg", 0.2f};
  const plat::AudioClip step{"Step", "sounds/step.ogg", 0.15f};
  const plat::AudioClip music{"Music", "sounds/music.ogg", 24.0f};
};

}  // namespace testing_support
