#pragma once
// A sound file decoded whole into 16-bit samples, for a sound device to play. Ogg Vorbis (.ogg) is
// the format the game ships.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace plat {

struct DecodedSound {
  int sampleRate = 0;
  int channels = 0;
  std::vector<int16_t> samples;  // interleaved by channel

  int64_t frames() const { return channels > 0 ? int64_t(samples.size()) / channels : 0; }
  double seconds() const { return sampleRate > 0 ? double(frames()) / sampleRate : 0; }
};

// Decodes `file`; on failure returns nothing and says why in `error`.
std::optional<DecodedSound> decodeSoundFile(const std::filesystem::path& file, std::string& error);

}  // namespace plat
