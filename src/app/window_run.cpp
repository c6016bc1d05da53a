#include "app/window_run.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <thread>

#include <GLFW/glfw3.h>

#include "app/input_script.h"
#include "app/script_input.h"
#include "game_components.h"
#include "platform/audio/openal/device_audio_backend.h"
#include "platform/core/engine.h"
#include "platform/data/data_loader.h"
#include "platform/render/gl/renderer.h"
#include "platform/render/gl/screenshot.h"
#include "platform/support/url.h"
#include "platform/window/frame_timer.h"
#include "platform/window/window.h"

#ifndef TR_ASSETS_DIR
#define TR_ASSETS_DIR "assets"
#endif

namespace app {

namespace {

constexpr int kDefaultFrameRate = 60;
const char* const kFontFile = "fonts/DejaVuSansMono-Bold.ttf";

int fail(const std::string& message) {
  std::fprintf(stderr, "tilerunner: %s\n", message.c_str());
  return 1;
}

// How long the run lasts in frames; none: until the window is closed.
std::optional<int64_t> frameLimit(const Options& options) {
  if (options.frames) return *options.frames;
  if (options.seconds)
    return static_cast<int64_t>(std::ceil(*options.seconds * kDefaultFrameRate - 1e-9));
  return std::nullopt;
}

// Work per frame, for the summary: the game step, drawing (handing the frame to GL) and
// presenting it (where a software rasteriser does most of its work); not the pacing wait.
struct FrameStats {
  int64_t frames = 0;
  double step = 0, draw = 0, present = 0, worst = 0;
  int drawCalls = 0;

  void add(double stepSeconds, double drawSeconds, double presentSeconds, int calls) {
    ++frames;
    step += stepSeconds;
    draw += drawSeconds;
    present += presentSeconds;
    worst = std::max(worst, stepSeconds + drawSeconds + presentSeconds);
    drawCalls = std::max(drawCalls, calls);
  }
  void print(const plat::Window& window, int width, int height) const {
    if (frames == 0) return;
    const double n = static_cast<double>(frames) / 1000;
    std::fprintf(stderr,
                 "tilerunner: %lld frames at %d x %d (%s); mean work per frame %.2f ms (game "
                 "%.2f, drawing %.2f, presenting %.2f), longest %.2f ms, at most %d draw calls\n",
                 static_cast<long long>(frames), width, height, window.contextName().c_str(),
                 (step + draw + present) / n, step / n, draw / n, present / n, worst * 1000,
                 drawCalls);
  }
};

}  // namespace

int runWindow(const Options& options, const std::filesystem::path& defaultDataFolder,
              const WindowHooks& hooks) {
  plat::Engine engine;
  engine.log().setEcho(true);
  engine.random().seed(options.seed);

  const std::filesystem::path dataFolder = options.dataDir.value_or(defaultDataFolder);
  std::optional<ScriptPlayer> script;
  plat::GameData game;
  try {
    plat::DataRegistry registry;
    plat::registerPlatformTypes(registry);
    registerGameComponents(registry);
    game = plat::loadGameData(engine, registry, dataFolder);
    if (options.inputFile) script.emplace(loadInputScript(*options.inputFile));
  } catch (const std::exception& e) {
    return fail(e.what());
  }
  engine.setPreferences(std::make_unique<plat::Preferences>(
      options.prefsFile.value_or(plat::defaultPreferencesPath())));
  engine.setUrlOpener(std::make_unique<plat::SystemUrlOpener>());
  engine.audio().setBackend(plat::makeDeviceAudioBackend(TR_ASSETS_DIR));

  plat::Window window;
  std::string error;
  if (!window.open({}, engine.input(), error)) return fail(error);
  window.onMuteToggle = [&] { engine.audio().setMuted(!engine.audio().muted()); };
  window.onPauseRequest = [&] {
    if (hooks.pause) hooks.pause(engine);
  };
  plat::gl::Renderer renderer({window.desktopGl(),
                               std::filesystem::path(TR_ASSETS_DIR) / kFontFile,
                               {dataFolder, TR_ASSETS_DIR}});
  if (!renderer.init(error)) return fail(error);

  engine.loadSceneNow(game.startScene);
  const std::optional<int64_t> frames = frameLimit(options);
  plat::FrameTimer timer(glfwGetTime());
  FrameStats stats;
  int width = 0, height = 0;
  for (int64_t f = 0; !window.shouldClose() && (!frames || f < *frames); ++f) {
    const double started = glfwGetTime();
    window.pollEvents();
    if (script)
      for (const ScriptLine& line : script->linesAt(f))
        applyScriptLine(engine, line);
    width = window.framebufferWidth();
    height = window.framebufferHeight();
    engine.screen() = {width, height};
    engine.step(timer.next(started), started);
    const double stepped = glfwGetTime();
    renderer.draw(engine, width, height);
    if (options.screenshotFile && frames && f + 1 == *frames &&
        !plat::gl::saveScreenshot(*options.screenshotFile, width, height, error))
      return fail("--screenshot " + options.screenshotFile->string() + ": " + error);
    const double drawn = glfwGetTime();
    window.swapBuffers();
    stats.add(stepped - started, drawn - stepped, glfwGetTime() - drawn, renderer.drawCalls());
    const int fps = engine.targetFrameRate() > 0 ? engine.targetFrameRate() : kDefaultFrameRate;
    std::this_thread::sleep_for(
        std::chrono::duration<double>(timer.waitBefore(glfwGetTime(), fps)));
  }
  stats.print(window, width, height);
  return 0;
}

}  // namespace app
