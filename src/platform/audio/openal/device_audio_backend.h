#pragma once
// The sound of the window front: OpenAL on the default output or, on a machine without a sound
// device, silence after one warning. The game never fails for lack of sound.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/audio_backend.h"

namespace plat {

class OpenAlDevice;

// Clip files are read from under `assetsFolder`.
std::unique_ptr<AudioBackend> makeDeviceAudioBackend(const std::filesystem::path& assetsFolder);

// The backend on `device` or, when that is null, the silent one after a warning that gives
// `reason`.
std::unique_ptr<AudioBackend> makeAudioBackendOn(std::unique_ptr<OpenAlDevice> device,
                                                 const std::string& reason,
                                                 const std::filesystem::path& assetsFolder);

}  // namespace plat
