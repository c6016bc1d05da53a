#pragma once
// The decoded sound of each clip file in an OpenAL buffer, loaded on its first play and kept. A
// file that cannot be played is reported once and then stays silent.

#include <AL/al.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/audio/audio_clip.h"

namespace plat {

class ClipBuffers {
 public:
  explicit ClipBuffers(std::filesystem::path assetsFolder)
      : assetsFolder_(std::move(assetsFolder)) {}
  ~ClipBuffers();
  ClipBuffers(const ClipBuffers&) = delete;
  ClipBuffers& operator=(const ClipBuffers&) = delete;

  // The buffer of the clip's file, or 0 when it cannot be played (a warning the first time).
  ALuint bufferFor(const AudioClip& clip);

 private:
  ALuint load(const AudioClip& clip);

  std::filesystem::path assetsFolder_;
  std::map<std::string, ALuint> buffers_;  // by file under the assets folder; 0: unplayable
};

}  // namespace plat
