// Drawing one frame of the game at 1280 x 720 in the window front's window and renderer (run it
// under a display, e.g. xvfb-run), beside a frame that only clears and swaps. The built-in player
// plays the game; the time of a frame is the renderer's work plus the buffer swap, in which a
// software rasteriser such as Mesa's llvmpipe does most of its work. 60 s of game time each.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "bot_game.h"
#include "frame_samples.h"
#include "platform/render/gl/gl.h"
#include "platform/render/gl/renderer.h"
#include "platform/window/window.h"

namespace {

constexpr int64_t kFrames = 3600;
constexpr int kWidth = 1280, kHeight = 720;

using Clock = std::chrono::steady_clock;

// A window of the game's size, or the reason there is none.
std::optional<std::string> openWindow(plat::Window& window, plat::Input& input) {
  std::string error;
  if (!window.open({"Tilerunner benchmark", kWidth, kHeight}, input, error)) return error;
  return std::nullopt;
}

void reportFrames(benchmark::State& state, const bench::FrameSamples& millis,
                  const plat::Window& window) {
  state.counters["median_ms"] = millis.median();
  state.counters["p99_ms"] = millis.percentile(0.99);
  state.counters["frames"] = static_cast<double>(millis.size());
  state.counters["width"] = window.framebufferWidth();
  state.counters["height"] = window.framebufferHeight();
  state.SetLabel(window.contextName());
}

void BM_DrawGameFrame(benchmark::State& state) {
  bench::BotGame game;
  plat::Window window;
  if (auto error = openWindow(window, game.engine().input()))
    return state.SkipWithError(error->c_str());
  plat::gl::Renderer renderer(
      {window.desktopGl(),
       std::filesystem::path(TR_ASSETS_DIR) / "fonts/DejaVuSansMono-Bold.ttf",
       {TR_DATA_DIR, TR_ASSETS_DIR}});
  std::string error;
  if (!renderer.init(error)) return state.SkipWithError(error.c_str());
  game.engine().screen() = {window.framebufferWidth(), window.framebufferHeight()};
  if (!game.playUntilRunning()) return state.SkipWithError("the built-in player started no run");
  bench::FrameSamples millis(kFrames), submitting(kFrames), calls(kFrames);
  for (auto _ : state) {
    window.pollEvents();
    game.frame();
    const auto started = Clock::now();
    renderer.draw(game.engine(), window.framebufferWidth(), window.framebufferHeight());
    const std::chrono::duration<double> submitted = Clock::now() - started;
    window.swapBuffers();
    const std::chrono::duration<double> took = Clock::now() - started;
    state.SetIterationTime(took.count());
    millis.add(took.count() * 1e3);
    submitting.add(submitted.count() * 1e3);
    calls.add(renderer.drawCalls());
  }
  reportFrames(state, millis, window);
  // The renderer's own calls; the rest of a frame is the driver finishing it in the swap.
  state.counters["submit_ms_median"] = submitting.median();
  state.counters["draw_calls_median"] = calls.median();
  state.counters["draw_calls_max"] = calls.percentile(1);
}

void BM_ClearAndSwap(benchmark::State& state) {
  plat::Input input;
  plat::Window window;
  if (auto error = openWindow(window, input)) return state.SkipWithError(error->c_str());
  bench::FrameSamples millis(kFrames);
  for (auto _ : state) {
    window.pollEvents();
    const auto started = Clock::now();
    glViewport(0, 0, window.framebufferWidth(), window.framebufferHeight());
    glClearColor(0.5f, 0.7f, 0.9f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    window.swapBuffers();
    const std::chrono::duration<double> took = Clock::now() - started;
    state.SetIterationTime(took.count());
    millis.add(took.count() * 1e3);
  }
  reportFrames(state, millis, window);
}

}  // namespace

BENCHMARK(BM_DrawGameFrame)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClearAndSwap)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
