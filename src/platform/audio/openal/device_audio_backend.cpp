/*
 * Picks the sound output: it tries the default device and passes the result, null or not, to the
 * step that chooses the backend. A failed opening is not an error to the caller, who gets a
 * backend either way.
 */
#include "platform/audio/openal/device_audio_backend.h"

#include "platform/audio/openal/openal_audio_backend.h"
#include "platform/audio/openal/openal_device.h"
#include "platform/audio/silent_audio_backend.h"
#include "platform/support/log.h"

namespace plat {

std::unique_ptr<AudioBackend> makeDeviceAudioBackend(const std::filesystem::path& assetsFolder) {
  std::string reason;
  std::unique_ptr<OpenAlDevice> device = OpenAlDevice::openDefault(reason);
  return makeAudioBackendOn(std::move(device), reason, assetsFolder);
}

// Takes ownership of the device. `reason` is used only when the device is null.
std::unique_ptr<AudioBackend> makeAudioBackendOn(std::unique_ptr<OpenAlDevice> device,
                                                 const std::string& reason,
                                                 const std::filesystem::path& assetsFolder) {
  if (!device) {
    log().warning("no sound device (" + reason + "): the game runs silent");
    return std::make_unique<SilentAudioBackend>();
  }
  return std::make_unique<OpenAlAudioBackend>(std::move(device), assetsFolder);
}

}  // namespace plat
