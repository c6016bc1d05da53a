/*
 * Runs a session in a window, from the checks on the output paths to the exit code. runWindow
 * opens a Session and gives its step to the frame loop, which calls it once per drawn frame. A
 * step polls the window, runs the ticks that are due, draws, presents and returns the wait before
 * the next frame. When the window closes or the ticks are used up, the step goes through end,
 * which prints the statistics, closes the files and returns no wait.
 */
#include "app/window_run.h"

#include <cstdio>
#include <memory>
#include <optional>

#include "app/data_check.h"
#include "app/input_feed.h"
#include "app/layout_file.h"
#include "app/output_paths.h"
#include "app/session_hints.h"
#include "app/ticked_session.h"
#include "app/trace_writer.h"
#include "game_components.h"
#include "meta/player_settings.h"
#include "platform/audio/openal/device_audio_backend.h"
#include "platform/core/engine.h"
#include "platform/data/data_loader.h"
#include "platform/render/gl/renderer.h"
#include "platform/render/gl/screenshot.h"
#include "platform/render/render_scale.h"
#include "platform/support/url.h"
#include "platform/window/frame_loop.h"
#include "platform/window/window.h"

#ifndef TR_ASSETS_DIR
// Without a path from the build, the assets are looked for relative to the working directory.
#define TR_ASSETS_DIR "assets"
#endif
#ifndef TR_BAKED_FONTS_DIR
#define TR_BAKED_FONTS_DIR ""
#endif

namespace app {

namespace {

constexpr int kDefaultFrameRate = 60;

// Returns the exit code 1, so a caller can report and leave in one statement.
int fail(const std::string& message) {
  std::fprintf(stderr, "tilerunner: %s\n", message.c_str());
  return 1;
}

// Work per drawn frame, for the summary: the game's ticks, drawing (handing the frame to GL) and
// presenting it (where a software rasteriser does most of its work); not the pacing wait.
struct FrameStats {
  int64_t frames = 0;
  double step = 0, draw = 0, present = 0, worst = 0;
  int drawCalls = 0;
  float lowestScale = 1;

  // Takes seconds. Times add up for the means, while worst, drawCalls and lowestScale keep the
  // extreme of any single frame.
  void add(double stepSeconds, double drawSeconds, double presentSeconds, int calls, float scale) {
    ++frames;
    lowestScale = std::min(lowestScale, scale);
    step += stepSeconds;
    draw += drawSeconds;
    present += presentSeconds;
    worst = std::max(worst, stepSeconds + drawSeconds + presentSeconds);
    drawCalls = std::max(drawCalls, calls);
  }
  void print(const plat::Window& window, int samples, float lastScale, int width, int height,
             int64_t ticks) const {
    // A session that ends before its first drawn frame has no mean, and the divisions below need a
    // count above 0.
    if (frames == 0) return;
    // Dividing seconds by thousands of frames gives milliseconds per frame: 1.2 s over 120 frames
    // is 1.2 / 0.12 = 10 ms.
    const double n = static_cast<double>(frames) / 1000;
    std::fprintf(
        stderr,
        "tilerunner: %lld ticks in %lld frames at %d x %d (%s, %d samples per pixel); mean "
        "work per frame %.2f "
        "ms (game %.2f, drawing %.2f, presenting %.2f), longest %.2f ms, at most %d draw "
        "calls; the 3D picture at %.0f %% of the resolution at the end, %.0f %% at the lowest\n",
        static_cast<long long>(ticks), static_cast<long long>(frames), width, height,
        window.contextName().c_str(), samples, (step + draw + present) / n, step / n, draw / n,
        present / n, worst * 1000, drawCalls, lastScale * 100, lowestScale * 100);
  }
};

// A window session: everything its frames use. The frame loop owns it, since in the browser the
// loop outlives runWindow.
struct Session {
  // The order of the members matters, since they are destroyed from last to first. ticks goes
  // before the board, engine, inputs and trace it refers to, and the renderer goes before the
  // window whose GL context it draws with.
  std::unique_ptr<BoardLink> board;
  plat::Engine engine;
  std::optional<InputFeed> inputs;  // script, built-in player, recording
  plat::GameData game;
  TraceFile trace;
  LayoutFile layout;
  std::optional<TickedSession> ticks;
  plat::Window window;
  std::optional<plat::gl::Renderer> renderer;
  std::optional<std::filesystem::path> screenshotFile;
  // The 3D picture's scale: fixed by --render-scale (and at 1 for a screenshot, which should not
  // depend on the machine's load), else following the frame times.
  std::optional<double> fixedScale;
  plat::RenderScale scale;
  double lastFrameStart = 0;
  FrameStats stats;
  int width = 0, height = 0;
  int exitCode = 0;

  // Sets up everything from the data to the renderer; the exit code of a failure, else none.
  std::optional<int> open(const Options& options, const std::filesystem::path& dataFolder,
                          std::unique_ptr<plat::HttpClient> boardClient);
  // Runs the ticks due and draws a frame: the wait before the next one, or none when the session
  // is over.
  std::optional<double> step();
  // Needs ticks to be set, which holds because step is the only caller and runs after open has
  // succeeded. A file that could not be written whole turns the code into 1, even after a normal
  // end, and the layout is closed whether or not the ticks finished well.
  std::optional<double> end(int code) {
    exitCode = code;
    stats.print(window, renderer ? renderer->samples() : 1, renderer ? renderer->renderScale() : 1,
                width, height, ticks->ticks());
    std::string error;
    if (!ticks->finish(&error)) exitCode = fail(error);
    if (!layout.close(&error)) exitCode = fail(error);
    return std::nullopt;
  }
};

// Each step here relies on earlier ones: the seed needs the board, the ticks need the inputs and
// trace, the renderer needs the window's context, and the start scene needs the loaded game. A
// failure returns at once, and the members already set up are released with the Session.
std::optional<int> Session::open(const Options& given, const std::filesystem::path& dataFolder,
                                 std::unique_ptr<plat::HttpClient> boardClient) {
  const std::filesystem::path prefsFile = given.prefsFile.value_or(plat::defaultPreferencesPath());
  if (boardClient)
    board = std::make_unique<BoardLink>(std::move(boardClient), prefsFile.parent_path());
  // From here on the code reads options, not given, so that the seed and the recording agree with
  // what the board link settled.
  const Options options = withBoardSeed(given, board.get());
  engine.log().setEcho(true);
  engine.random().seed(options.seed);
  try {
    game = loadGame(engine, plat::FolderSource(dataFolder));
    // Built inside the try as well, so an exception from either the data or the inputs ends in a
    // message and exit code 1.
    inputs.emplace(options);
  } catch (const std::exception& e) {
    return fail(e.what());
  }
  engine.setPreferences(std::make_unique<plat::Preferences>(prefsFile));
  engine.setUrlOpener(std::make_unique<plat::SystemUrlOpener>());
  engine.audio().setBackend(plat::makeDeviceAudioBackend(TR_ASSETS_DIR));
  std::string error;
  if (!inputs->startRecording(options, engine, &error)) return fail(error);
  if (board) board->begin(engine.prefs().serialize(), options.dt);
  // The switch enters as an input event, the same way a pause does, instead of being set directly
  // on the game.
  if (hintsFromStart(options, Front::Window)) inputs->handOver(HintsEvent{true});
  if (options.traceFile) {
    if (!trace.open(*options.traceFile, &error)) return fail(error);
    // The engine's events are recorded only when a trace is there to take them.
    engine.events().setRecording(true);
  }
  if (options.layoutFile && !layout.open(*options.layoutFile, &error)) return fail(error);
  ticks.emplace(engine, *inputs, options.traceFile ? &trace : nullptr, options, board.get());

  if (!window.open({}, engine.input(), error)) return fail(error);
  window.onMuteToggle = [] { tr::PlayerSettings::SetMuted(!tr::PlayerSettings::Muted()); };
  // Capturing this is sound because the Session owns the window and, held by a shared_ptr, never
  // moves.
  window.onPauseRequest = [this] { ticks->requestPause(); };
  renderer.emplace(plat::gl::RendererSetup{window.desktopGl(),
                                           plat::gl::shippedFontFiles(TR_ASSETS_DIR),
                                           TR_BAKED_FONTS_DIR,
                                           {dataFolder, TR_ASSETS_DIR}});
  if (!renderer->init(error)) return fail(error);
  // A lost context takes what was on the GPU with it: the renderer lets go of it then and makes it
  // anew once the context is back.
  window.onContextLost = [this] { renderer->release(); };
  // Runs long after open has returned, so a failure can no longer become an exit code; it is
  // logged and the session goes on.
  window.onContextRestored = [this] {
    std::string lost;
    if (!renderer->init(lost)) engine.log().error("the restored GL context cannot draw: " + lost);
  };

  engine.loadSceneNow(game.startScene);
  if (options.dataDir) warnUnfairPatterns(engine, *options.dataDir);
  screenshotFile = options.screenshotFile;
  fixedScale = options.renderScale;
  // An explicit --render-scale still wins over the screenshot's default of 1.
  if (screenshotFile && !fixedScale) fixedScale = 1;
  return std::nullopt;
}

// Input is polled before the ticks so that they read the newest state, and the screen size is
// refreshed in between so that ticks and drawing agree on it.
std::optional<double> Session::step() {
  // Checked before any work, so the frame that ran the last tick is still drawn and presented, and
  // the session ends on the next call.
  if (window.shouldClose() || ticks->over()) return end(0);
  const double started = window.time();
  const int fps = engine.targetFrameRate() > 0 ? engine.targetFrameRate() : kDefaultFrameRate;
  // The first frame has no earlier start to measure from, so the scale follows the frame times
  // from the second frame on.
  if (fixedScale)
    renderer->setRenderScale(static_cast<float>(*fixedScale));
  else if (stats.frames > 0)
    renderer->setRenderScale(scale.frame(started - lastFrameStart, 1.0 / fps));
  lastFrameStart = started;
  window.pollEvents();
  width = window.framebufferWidth();
  height = window.framebufferHeight();
  engine.screen() = {width, height, window.safeArea()};
  // The poses are kept just before the last due tick, so that drawing can blend from them to the
  // poses after it. If no tick is due, the ones kept earlier stay in use.
  const int ran = ticks->runDue(started, [this] { renderer->keepPoses(engine.scene()); });
  const double stepped = window.time();
  renderer->draw(engine, width, height, ticks->blend());
  // The layout line carries the zero-based index of the last tick run, hence the 1 taken off; a
  // frame in which no tick ran repeats the index of the frame before.
  if (layout.isOpen())
    layout.write(ticks->ticks() - 1, engine.screen(), renderer->textBoxes(engine));
  std::string error;
  // Taken in the one frame that runs the final tick, and before the buffers are swapped, since the
  // back buffer's content is undefined afterwards.
  if (screenshotFile && ran > 0 && ticks->over() &&
      !plat::gl::saveScreenshot(*screenshotFile, width, height, error))
    return end(fail("--screenshot " + screenshotFile->string() + ": " + error));
  const double drawn = window.time();
  window.swapBuffers();
  stats.add(stepped - started, drawn - stepped, window.time() - drawn, renderer->drawCalls(),
            renderer->renderScale());
  // The time is read again here, so the wait is worked out from the moment after presenting and
  // not from the frame's start.
  return ticks->waitBefore(window.time(), fps);
}

}  // namespace

int runWindow(const Options& options, const std::filesystem::path& defaultDataFolder,
              std::unique_ptr<plat::HttpClient> board) {
  const std::filesystem::path dataFolder = options.dataDir.value_or(defaultDataFolder);
  // Checked before the Session exists, so a clash is reported before any output file is opened. It
  // exits with 2, unlike the 1 of a failed start.
  if (const auto clash = outputClash(options, dataFolder,
                                     options.prefsFile.value_or(plat::defaultPreferencesPath()))) {
    std::fprintf(stderr, "tilerunner: %s\n", clash->c_str());
    return 2;
  }
  // The callback holds its own reference, which keeps the Session alive for as long as the loop
  // keeps the callback, even after this function has returned.
  auto session = std::make_shared<Session>();
  if (const std::optional<int> failed = session->open(options, dataFolder, std::move(board)))
    return *failed;
  plat::runFrameLoop([session] { return session->step(); });
  return session->exitCode;
}

}  // namespace app
