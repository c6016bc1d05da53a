// Drawing one frame of the game at 1280 x 720 in the window front's window and renderer (run it
// under a display, e.g. xvfb-run), beside a floor frame that covers the picture with one quad of
// the same shader, and a frame that only clears and swaps. The built-in player plays the game;
// the time of a frame is the renderer's work plus the buffer swap, in which a software rasteriser
// such as Mesa's llvmpipe does most of its work. 60 s of game time each. Apart from them, the
// game's own share of a frame's submitting work: gathering what to draw from the scene.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "bot_game.h"
#include "cpu_times.h"
#include "frame_samples.h"
#include "platform/render/gl/gl.h"
#include "platform/render/gl/renderer.h"
#include "platform/render/render_queue.h"
#include "platform/window/window.h"
#include "triangle_tally.h"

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

void reportWindow(benchmark::State& state, const plat::Window& window) {
  state.counters["width"] = window.framebufferWidth();
  state.counters["height"] = window.framebufferHeight();
  state.SetLabel(window.contextName());
}

// Wall time and processor time of frames of one kind: the submitting thread's, and that of the
// other threads (the driver's workers) while the frame was drawn and swapped.
struct FrameCosts {
  bench::FrameSamples millis{kFrames}, mainCpu{kFrames}, workerCpu{kFrames};

  template <class Draw>
  double measure(plat::Window& window, Draw draw) {
    const auto started = Clock::now();
    const bench::CpuTimes cpu = bench::CpuTimes::now();
    draw();
    window.swapBuffers();
    const bench::CpuTimes after = bench::CpuTimes::now();
    const std::chrono::duration<double> took = Clock::now() - started;
    millis.add(took.count() * 1e3);
    mainCpu.add((after.thread - cpu.thread) * 1e3);
    workerCpu.add(((after.process - cpu.process) - (after.thread - cpu.thread)) * 1e3);
    return took.count();
  }

  void report(benchmark::State& state, const std::string& prefix) const {
    state.counters[prefix + "median_ms"] = millis.median();
    state.counters[prefix + "p99_ms"] = millis.percentile(0.99);
    state.counters[prefix + "main_cpu_ms"] = mainCpu.median();
    state.counters[prefix + "worker_cpu_ms"] = workerCpu.median();
    state.counters[prefix + "frames"] = static_cast<double>(millis.size());
  }
};

// Game frames interleaved with floor frames (one quad of the scene's shader over the whole
// picture, seen from the same camera), so that both meet the same load of the machine.
void BM_DrawGameFrame(benchmark::State& state) {
  bench::BotGame game;
  plat::Window window;
  if (auto error = openWindow(window, game.engine().input()))
    return state.SkipWithError(error->c_str());
  plat::gl::Renderer renderer({window.desktopGl(),
                               plat::gl::shippedFontFiles(TR_ASSETS_DIR),
                               TR_BAKED_FONTS_DIR,
                               {TR_DATA_DIR, TR_ASSETS_DIR}});
  std::string error;
  if (!renderer.init(error)) return state.SkipWithError(error.c_str());
  game.engine().screen() = {window.framebufferWidth(), window.framebufferHeight()};
  if (!game.playUntilRunning()) return state.SkipWithError("the built-in player started no run");
  FrameCosts frames, floors;
  bench::FrameSamples submitting(kFrames), calls(kFrames);
  bench::TriangleTally triangles(kFrames);
  const int width = window.framebufferWidth(), height = window.framebufferHeight();
  for (auto _ : state) {
    window.pollEvents();
    game.frame();
    const double took = frames.measure(window, [&] {
      const double started = bench::CpuTimes::now().thread;
      renderer.draw(game.engine(), width, height);
      submitting.add((bench::CpuTimes::now().thread - started) * 1e3);
    });
    state.SetIterationTime(took);
    calls.add(renderer.drawCalls());
    triangles.add(renderer.queue());
    floors.measure(window, [&] { renderer.drawFloor(width, height); });
  }
  reportWindow(state, window);
  frames.report(state, "");
  floors.report(state, "floor_");
  state.counters["floor_ratio"] = frames.millis.median() / floors.millis.median();
  // The submitting thread's processor time in the renderer's calls (the game's gather, the
  // driver's vertex work and the resolve); the rest of its time is the swap.
  state.counters["submit_cpu_ms"] = submitting.median();
  state.counters["draw_calls_median"] = calls.median();
  state.counters["draw_calls_max"] = calls.percentile(1);
  // The meshes' triangles (the sky's few are not counted), and where they go.
  state.counters["triangles_median"] = triangles.median();
  for (const auto& [mesh, average] : triangles.averagePerMesh())
    state.counters["triangles_of " + mesh] = average;
  // The quad is drawn through the same multisampled picture as the game.
  state.counters["samples"] = renderer.samples();
}

void BM_ClearAndSwap(benchmark::State& state) {
  plat::Input input;
  plat::Window window;
  if (auto error = openWindow(window, input)) return state.SkipWithError(error->c_str());
  FrameCosts frames;
  for (auto _ : state) {
    window.pollEvents();
    state.SetIterationTime(frames.measure(window, [&] {
      glViewport(0, 0, window.framebufferWidth(), window.framebufferHeight());
      glClearColor(0.5f, 0.7f, 0.9f, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }));
  }
  reportWindow(state, window);
  frames.report(state, "");
}

// The render queue's gather alone (no context needed): walking the scene, culling, sorting and
// placing shadows, in processor time of the thread, while the built-in player plays.
void BM_GatherFrame(benchmark::State& state) {
  bench::BotGame game;
  if (!game.playUntilRunning()) return state.SkipWithError("the built-in player started no run");
  plat::MeshLibrary meshes;
  plat::RenderQueue queue(meshes);
  bench::FrameSamples micros(kFrames);
  for (auto _ : state) {
    game.frame();
    const bench::CpuTimes before = bench::CpuTimes::now();
    queue.gather(game.engine().scene(), game.engine().render().fog, kWidth, kHeight);
    const double took = bench::CpuTimes::now().thread - before.thread;
    micros.add(took * 1e6);
    state.SetIterationTime(took);
  }
  state.counters["median_us"] = micros.median();
  state.counters["p99_us"] = micros.percentile(0.99);
  state.counters["instances"] = static_cast<double>(queue.instanceCount());
}

}  // namespace

BENCHMARK(BM_GatherFrame)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawGameFrame)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClearAndSwap)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
