#include "app/window_run.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/game_probe.h"
#include "app/input_feed.h"
#include "app/output_paths.h"
#include "app/run_summary.h"
#include "app/trace_writer.h"
#include "game_components.h"
#include "platform/audio/openal/device_audio_backend.h"
#include "platform/core/engine.h"
#include "platform/data/data_loader.h"
#include "platform/render/gl/renderer.h"
#include "platform/render/gl/screenshot.h"
#include "platform/support/url.h"
#include "platform/window/frame_loop.h"
#include "platform/window/frame_timer.h"
#include "platform/window/window.h"
#include "run/game_attribute.h"

#ifndef TR_ASSETS_DIR
#define TR_ASSETS_DIR "assets"
#endif

namespace app {

namespace {

constexpr int kDefaultFrameRate = 60;
const char* const kFontFile = "fonts/DejaVuSansMono-Bold.ttf";

// Whether the run is paused; a pause the window asks for does not go through the recorded inputs.
bool runPaused() {
  const tr::GameAttribute* run = tr::GameAttribute::gameAttribute.get();
  return run && run->pause;
}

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

// A window session: everything its frames use. The frame loop owns it, since in the browser the
// loop outlives runWindow.
struct Session {
  plat::Engine engine;
  std::optional<InputFeed> inputs;  // script, built-in player, recording
  RunSummary summary;
  float recordedStep = 0;  // a recorded session runs on the fixed step, so that it replays
  plat::GameData game;
  TraceFile trace;
  plat::Window window;
  std::optional<plat::gl::Renderer> renderer;
  std::optional<plat::FrameTimer> timer;
  std::optional<int64_t> frames;
  std::optional<std::filesystem::path> screenshotFile;
  bool tracing = false;
  FrameStats stats;
  int64_t frame = 0;
  int width = 0, height = 0;
  int exitCode = 0;

  // Sets up everything from the data to the renderer; the exit code of a failure, else none.
  std::optional<int> open(const Options& options, const std::filesystem::path& dataFolder,
                          const WindowHooks& hooks);
  // Runs one frame: the wait before the next one, or none when the session is over.
  std::optional<double> step();
  std::optional<double> end(int code) {
    std::string error;
    exitCode = !inputs->finish(frame, &error) || !trace.close(&error) ? fail(error) : code;
    stats.print(window, width, height);
    std::printf("Summary: %s\n", summary.text().c_str());
    return std::nullopt;
  }
};

std::optional<int> Session::open(const Options& options, const std::filesystem::path& dataFolder,
                                 const WindowHooks& hooks) {
  engine.log().setEcho(true);
  engine.random().seed(options.seed);
  try {
    plat::DataRegistry registry;
    plat::registerPlatformTypes(registry);
    registerGameComponents(registry);
    game = plat::loadGameData(engine, registry, dataFolder);
    inputs.emplace(options);
  } catch (const std::exception& e) {
    return fail(e.what());
  }
  engine.setPreferences(std::make_unique<plat::Preferences>(
      options.prefsFile.value_or(plat::defaultPreferencesPath())));
  engine.setUrlOpener(std::make_unique<plat::SystemUrlOpener>());
  engine.audio().setBackend(plat::makeDeviceAudioBackend(TR_ASSETS_DIR));
  std::string error;
  if (!inputs->startRecording(options, engine, &error)) return fail(error);
  if (inputs->recording()) recordedStep = static_cast<float>(options.dt);
  if (options.traceFile) {
    if (!trace.open(*options.traceFile, &error)) return fail(error);
    engine.events().setRecording(true);
    tracing = true;
  }

  if (!window.open({}, engine.input(), error)) return fail(error);
  window.onMuteToggle = [this] { engine.audio().setMuted(!engine.audio().muted()); };
  window.onPauseRequest = [this, pause = hooks.pause] {
    if (!pause) return;
    const bool wasPaused = runPaused();
    pause(engine);
    if (runPaused() != wasPaused)
      inputs->noteUnreplayable(frame, "a pause by Escape or loss of focus");
  };
  renderer.emplace(plat::gl::RendererSetup{window.desktopGl(),
                                           std::filesystem::path(TR_ASSETS_DIR) / kFontFile,
                                           {dataFolder, TR_ASSETS_DIR}});
  if (!renderer->init(error)) return fail(error);
  // A lost context takes what was on the GPU with it: the renderer lets go of it then and makes it
  // anew once the context is back.
  window.onContextLost = [this] { renderer->release(); };
  window.onContextRestored = [this] {
    std::string lost;
    if (!renderer->init(lost)) engine.log().error("the restored GL context cannot draw: " + lost);
  };

  engine.loadSceneNow(game.startScene);
  frames = frameLimit(options);
  screenshotFile = options.screenshotFile;
  timer.emplace(window.time());
  return std::nullopt;
}

std::optional<double> Session::step() {
  if (window.shouldClose() || (frames && frame >= *frames)) return end(0);
  const double started = window.time();
  window.pollEvents();
  inputs->beforeStep(engine, frame);
  width = window.framebufferWidth();
  height = window.framebufferHeight();
  engine.screen() = {width, height};
  const float measured = timer->next(started);
  engine.step(inputs->recording() ? recordedStep : measured, started);
  inputs->afterStep(engine, frame);
  summary.observe();
  if (tracing) trace.write(traceOf(engine));
  const double stepped = window.time();
  renderer->draw(engine, width, height);
  std::string error;
  if (screenshotFile && frames && frame + 1 == *frames &&
      !plat::gl::saveScreenshot(*screenshotFile, width, height, error))
    return end(fail("--screenshot " + screenshotFile->string() + ": " + error));
  const double drawn = window.time();
  window.swapBuffers();
  stats.add(stepped - started, drawn - stepped, window.time() - drawn, renderer->drawCalls());
  ++frame;
  const int fps = engine.targetFrameRate() > 0 ? engine.targetFrameRate() : kDefaultFrameRate;
  return timer->waitBefore(window.time(), fps);
}

}  // namespace

int runWindow(const Options& options, const std::filesystem::path& defaultDataFolder,
              const WindowHooks& hooks) {
  const std::filesystem::path dataFolder = options.dataDir.value_or(defaultDataFolder);
  if (const auto clash = outputClash(options, dataFolder,
                                     options.prefsFile.value_or(plat::defaultPreferencesPath()))) {
    std::fprintf(stderr, "tilerunner: %s\n", clash->c_str());
    return 2;
  }
  auto session = std::make_shared<Session>();
  if (const std::optional<int> failed = session->open(options, dataFolder, hooks)) return *failed;
  plat::runFrameLoop([session] { return session->step(); });
  return session->exitCode;
}

}  // namespace app
