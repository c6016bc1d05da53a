#pragma once
// An OpenAL output device with its context: the system's default output, or a loopback device
// that mixes only when asked (offline rendering, and tests that listen to what was played). OpenAL
// calls go to the current context: whoever uses a device makes it current first.

#include <AL/alc.h>

#include <memory>
#include <string>
#include <vector>

namespace plat {

class OpenAlDevice {
 public:
  // The default output; null when there is none, with the reason in `error`.
  static std::unique_ptr<OpenAlDevice> openDefault(std::string& error);
  // A loopback device mixing stereo floats at `sampleRate`; null where OpenAL lacks it.
  static std::unique_ptr<OpenAlDevice> openLoopback(int sampleRate, std::string& error);

  ~OpenAlDevice();
  OpenAlDevice(const OpenAlDevice&) = delete;
  OpenAlDevice& operator=(const OpenAlDevice&) = delete;

  void makeCurrent();

  // The next `frames` frames of a loopback device's mix, stereo interleaved; empty for the
  // default output, which mixes on its own.
  std::vector<float> render(int frames);

 private:
  using RenderFunction = void (*)(ALCdevice*, ALCvoid*, ALCsizei);

  OpenAlDevice(ALCdevice* device, ALCcontext* context, RenderFunction render)
      : device_(device), context_(context), render_(render) {}
  // Gives `device` a current context; closes it and returns null on failure.
  static std::unique_ptr<OpenAlDevice> withContext(ALCdevice* device, const ALCint* attributes,
                                                   RenderFunction render, std::string& error);

  ALCdevice* device_;
  ALCcontext* context_;
  RenderFunction render_;  // loopback devices only
};

}  // namespace plat
