/*
 * Opens an OpenAL device, either the default output or a loopback one, and owns it together with
 * its context. Both ways end in withContext(), which leaves the new context current. A failure
 * returns null with the reason in `error` and leaves no device open. Only loopback devices get a
 * render function, so render() returns nothing for the default output.
 */
#include "platform/audio/openal/openal_device.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

// The web's OpenAL has no extensions header, and no loopback devices.
#if __has_include(<AL/alext.h>)
#include <AL/alext.h>
#define TR_OPENAL_LOOPBACK 1
#endif

namespace plat {

namespace {

// While probing for the default output, ALSA and OpenAL Soft print a line for every driver that
// fails; that stays off standard error (unless ALSOFT_LOGLEVEL asks for OpenAL's log), so a
// machine without sound shows just the game's own warning.
class QuietProbe {
 public:
  // Standard error belongs to the whole process, so what other threads write there during the
  // probe is dropped too.
  QuietProbe() {
    if (std::getenv("ALSOFT_LOGLEVEL")) return;
    std::fflush(stderr);
    const int devNull = open("/dev/null", O_WRONLY);
    if (devNull < 0) return;
    // The duplicate keeps the real standard error reachable for the destructor; if it cannot be
    // made, nothing is redirected.
    saved_ = dup(STDERR_FILENO);
    if (saved_ >= 0) dup2(devNull, STDERR_FILENO);
    close(devNull);
  }
  ~QuietProbe() {
    if (saved_ < 0) return;
    // Text still buffered from the probe has to go to /dev/null before the real output is back.
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietProbe(const QuietProbe&) = delete;
  QuietProbe& operator=(const QuietProbe&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace

std::unique_ptr<OpenAlDevice> OpenAlDevice::openDefault(std::string& error) {
  // Lives until the return, so creating the context is covered too, and a warning logged by the
  // caller is visible again.
  QuietProbe quiet;
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    error = "OpenAL could not open the default output";
    return nullptr;
  }
  return withContext(device, nullptr, nullptr, error);
}

std::unique_ptr<OpenAlDevice> OpenAlDevice::openLoopback(int sampleRate, std::string& error) {
#ifdef TR_OPENAL_LOOPBACK
  if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto render =
        reinterpret_cast<RenderFunction>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    // Both functions must be found before a device is opened, as one without the render function
    // could give no samples.
    ALCdevice* device = open && render ? open(nullptr) : nullptr;
    if (!device) {
      error = "OpenAL could not open a loopback device";
      return nullptr;
    }
    // Pairs of name and value, ended by 0. render() relies on the stereo and float choices for its
    // buffer.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 sampleRate,
                                 0};
    return withContext(device, attributes, render, error);
  }
#endif
  error = "OpenAL has no loopback devices";
  return nullptr;
}

// Takes over `device`: it is closed here on failure and by the returned object otherwise.
std::unique_ptr<OpenAlDevice> OpenAlDevice::withContext(ALCdevice* device, const ALCint* attributes,
                                                        RenderFunction render, std::string& error) {
  ALCcontext* context = alcCreateContext(device, attributes);
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    error = "OpenAL could not start mixing on its device";
    return nullptr;
  }
  return std::unique_ptr<OpenAlDevice>(new OpenAlDevice(device, context, render));
}

// The context is released before it is destroyed, as OpenAL does not destroy a current one, and
// the device closes last because the context lives on it.
OpenAlDevice::~OpenAlDevice() {
  // Another device that is current stays so.
  if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

void OpenAlDevice::makeCurrent() {
  if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
}

std::vector<float> OpenAlDevice::render(int frames) {
  if (!render_ || frames <= 0) return {};
  // Two values per frame, left and right: 480 frames give 960 floats.
  std::vector<float> samples(size_t(frames) * 2);
  render_(device_, samples.data(), frames);
  return samples;
}

}  // namespace plat
