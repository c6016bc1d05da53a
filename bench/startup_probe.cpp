// tr_startup_probe: starts the game as the window front does — data, sound device, window,
// renderer, the start scene, frames paced to 60 per second — and prints, on standard output, the
// monotonic clock (CLOCK_MONOTONIC, nanoseconds) when the first frame has been presented and when
// the first frame showing the title screen has been, then exits. The start-up benchmark runs it
// and measures both from the moment it started the process.

#include <time.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "frontend/scenes_manager.h"
#include "game_components.h"
#include "platform/audio/openal/device_audio_backend.h"
#include "platform/core/engine.h"
#include "platform/core/tick_clock.h"
#include "platform/data/data_loader.h"
#include "platform/render/gl/renderer.h"
#include "platform/window/window.h"

namespace {

constexpr int kFrameRate = 60;
constexpr int kMostFrames = 60 * kFrameRate;  // give up after a minute

long long monotonicNanos() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

bool titleShown() {
  const tr::ScenesManager* screens = tr::ScenesManager::instance.get();
  return screens && screens->LastLoaded() == tr::SceneEnum::Title;
}

int fail(const std::string& message) {
  std::fprintf(stderr, "tr_startup_probe: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main() {
  plat::Engine engine;
  try {
    plat::DataRegistry registry;
    plat::registerPlatformTypes(registry);
    registerGameComponents(registry);
    const plat::GameData game = plat::loadGameData(engine, registry, TR_DATA_DIR);
    engine.audio().setBackend(plat::makeDeviceAudioBackend(TR_ASSETS_DIR));
    plat::Window window;
    std::string error;
    if (!window.open({}, engine.input(), error)) return fail(error);
    plat::gl::Renderer renderer({window.desktopGl(),
                                 plat::gl::shippedFontFiles(TR_ASSETS_DIR),
                                 TR_BAKED_FONTS_DIR,
                                 {TR_DATA_DIR, TR_ASSETS_DIR}});
    if (!renderer.init(error)) return fail(error);
    engine.loadSceneNow(game.startScene);

    plat::TickClock clock(1.0 / kFrameRate, window.time());
    long long firstFrame = 0;
    for (int frame = 0; frame < kMostFrames; ++frame) {
      const double started = window.time();
      window.pollEvents();
      engine.screen() = {window.framebufferWidth(), window.framebufferHeight()};
      for (int due = clock.ticksDue(started); due > 0; --due)
        engine.step(1.0f / kFrameRate, started);
      renderer.draw(engine, window.framebufferWidth(), window.framebufferHeight());
      window.swapBuffers();
      if (frame == 0) firstFrame = monotonicNanos();
      if (titleShown()) {
        std::printf("%lld %lld\n", firstFrame, monotonicNanos());
        return 0;
      }
      std::this_thread::sleep_for(
          std::chrono::duration<double>(clock.waitBefore(window.time(), kFrameRate)));
    }
  } catch (const std::exception& e) {
    return fail(e.what());
  }
  return fail("no title screen within a minute");
}
