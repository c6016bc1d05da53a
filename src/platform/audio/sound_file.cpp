/*
 * Decodes an Ogg Vorbis file whole into interleaved 16-bit samples. The public function turns away
 * missing files and other extensions before the decoder opens anything, and each failure leaves
 * its reason in the error string.
 */
#include "platform/audio/sound_file.h"

#include <memory>
#include <system_error>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace plat {

namespace {

struct VorbisCloser {
  void operator()(stb_vorbis* vorbis) const { stb_vorbis_close(vorbis); }
};

std::optional<DecodedSound> decodeVorbis(const std::filesystem::path& file, std::string& error) {
  int code = 0;
  std::unique_ptr<stb_vorbis, VorbisCloser> vorbis(
      stb_vorbis_open_filename(file.string().c_str(), &code, nullptr));
  if (!vorbis) {
    error = file.string() + ": not a readable Ogg Vorbis file (decoder error " +
            std::to_string(code) + ")";
    return std::nullopt;
  }
  const stb_vorbis_info info = stb_vorbis_get_info(vorbis.get());
  DecodedSound sound;
  sound.sampleRate = static_cast<int>(info.sample_rate);
  sound.channels = info.channels;
  // The decoder counts a sample once per channel, so the buffer needs that length times the
  // channels: 1000 stereo frames take 2000 values.
  sound.samples.resize(size_t(stb_vorbis_stream_length_in_samples(vorbis.get())) * info.channels);
  // The last argument is the buffer's size in single values, while the result counts frames.
  const int frames = stb_vorbis_get_samples_short_interleaved(
      vorbis.get(), info.channels, sound.samples.data(), static_cast<int>(sound.samples.size()));
  sound.samples.resize(size_t(frames) * info.channels);
  if (frames <= 0) {
    error = file.string() + ": no sound in the file";
    return std::nullopt;
  }
  return sound;
}

}  // namespace

std::optional<DecodedSound> decodeSoundFile(const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  // With an error code passed in, a failed file query gives false instead of throwing.
  if (!std::filesystem::is_regular_file(file, ec)) {
    error = file.string() + ": no such file";
    return std::nullopt;
  }
  // The match is exact, so ".OGG" is refused.
  if (file.extension() != ".ogg") {
    error = file.string() + ": not a sound format the game reads (only .ogg)";
    return std::nullopt;
  }
  return decodeVorbis(file, error);
}

}  // namespace plat
