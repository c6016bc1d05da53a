/*
 * Decodes a clip's file into an OpenAL buffer on the first request and answers later ones from a
 * map keyed by file. Failures are stored too, as 0, so a bad file is not decoded again. Loading
 * and destruction both need a current OpenAL context.
 */
#include "platform/audio/openal/clip_buffers.h"

#include "platform/audio/sound_file.h"
#include "platform/support/log.h"

namespace plat {

namespace {

std::optional<DecodedSound> decodeClip(const std::filesystem::path& assetsFolder,
                                       const AudioClip& clip, std::string& error) {
  if (clip.file.empty()) {
    error = "no file";
    return std::nullopt;
  }
  std::optional<DecodedSound> sound = decodeSoundFile(assetsFolder / clip.file, error);
  if (sound && sound->channels != 1 && sound->channels != 2) {
    error = std::to_string(sound->channels) + " channels (only mono and stereo play)";
    return std::nullopt;
  }
  return sound;
}

}  // namespace

ClipBuffers::~ClipBuffers() {
  for (const auto& [file, buffer] : buffers_)
    if (buffer) alDeleteBuffers(1, &buffer);
}

ALuint ClipBuffers::bufferFor(const AudioClip& clip) {
  auto found = buffers_.find(clip.file);
  // The key is the file, not the clip name, so clips that share a file share one buffer.
  if (found == buffers_.end()) found = buffers_.emplace(clip.file, load(clip)).first;
  return found->second;
}

ALuint ClipBuffers::load(const AudioClip& clip) {
  std::string error;
  const std::optional<DecodedSound> sound = decodeClip(assetsFolder_, clip, error);
  if (!sound) {
    log().warning("sound '" + clip.name + "' plays silent: " + error);
    return 0;
  }
  ALuint buffer = 0;
  // Reading the error also clears it, so an earlier failure is not blamed on this sound.
  alGetError();
  alGenBuffers(1, &buffer);
  // The size is in bytes: 1000 samples of 16 bits make 2000. OpenAL copies them, so the decoded
  // sound may go afterwards.
  alBufferData(buffer, sound->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
               sound->samples.data(), static_cast<ALsizei>(sound->samples.size() * sizeof(int16_t)),
               sound->sampleRate);
  if (alGetError() != AL_NO_ERROR) {
    log().warning("sound '" + clip.name + "' plays silent: OpenAL refused its samples");
    alDeleteBuffers(1, &buffer);
    return 0;
  }
  return buffer;
}

}  // namespace plat
