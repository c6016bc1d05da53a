// The cost of simulating one frame of the full game scene headless while the built-in player
// plays, beside an engine frame that holds as many objects but runs nothing, and the heap
// allocations of the game's frames once a run is steady.
//
// Each benchmark plays 120 s of game time (7200 frames at 1/60 s) after the run has been on for a
// minute (so that buffers and pools have reached their size); only the engine step is timed or
// counted, never the player's choice of inputs. The measured steps go through measuredStep and
// measuredEmptyStep alone, so that callgrind can count their instructions
// (--toggle-collect='*measuredStep*').

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <vector>

#include "alloc_counter.h"
#include "bot_game.h"
#include "frame_samples.h"

namespace {

constexpr int64_t kFrames = 7200;
constexpr int kWarmUpFrames = 3600;

using Clock = std::chrono::steady_clock;

[[gnu::noinline]] void measuredStep(bench::BotGame& game) {
  game.step();
}
[[gnu::noinline]] void measuredEmptyStep(plat::Engine& engine) {
  engine.step(bench::BotGame::kFrameTime);
}

// A game whose run has been on for the warm-up; the benchmark fails without one.
bool startSteadyRun(bench::BotGame& game, benchmark::State& state) {
  if (!game.playUntilRunning()) {
    state.SkipWithError("the built-in player started no run");
    return false;
  }
  for (int i = 0; i < kWarmUpFrames; ++i)
    game.frame();
  return true;
}

void reportTimes(benchmark::State& state, const bench::FrameSamples& micros, size_t objects) {
  state.counters["median_us"] = micros.median();
  state.counters["p99_us"] = micros.percentile(0.99);
  state.counters["objects"] = static_cast<double>(objects);
  state.counters["frames"] = static_cast<double>(micros.size());
}

// Game frames, the engine step alone timed.
void BM_GameFrame(benchmark::State& state) {
  bench::BotGame game;
  if (!startSteadyRun(game, state)) return;
  bench::FrameSamples micros(kFrames);
  for (auto _ : state) {
    game.giveInputs();
    const auto started = Clock::now();
    measuredStep(game);
    const std::chrono::duration<double> took = Clock::now() - started;
    state.SetIterationTime(took.count());
    micros.add(took.count() * 1e6);
  }
  reportTimes(state, micros, game.engine().scene().liveObjectCount());
}

// The same frames played again from the start in every iteration, each frame's time the smallest
// of its passes: a frame that is slow in every pass does more work, one slow in a single pass met
// a busy machine. The tail of these times is the game's own.
void BM_FastestPassFrame(benchmark::State& state) {
  std::vector<double> fastest(kFrames, std::numeric_limits<double>::infinity());
  for (auto _ : state) {
    bench::BotGame game;
    if (!startSteadyRun(game, state)) return;
    for (double& best : fastest) {
      game.giveInputs();
      const auto started = Clock::now();
      game.step();
      const std::chrono::duration<double> took = Clock::now() - started;
      best = std::min(best, took.count() * 1e6);
    }
  }
  bench::FrameSamples micros(kFrames);
  for (double best : fastest)
    micros.add(best);
  state.counters["median_us"] = micros.median();
  state.counters["p99_us"] = micros.percentile(0.99);
  state.counters["passes"] = static_cast<double>(state.iterations());
}

// As many objects as the game's scene holds while a run is on.
size_t gameObjectCount() {
  bench::BotGame game;
  game.playUntilRunning();
  return game.engine().scene().liveObjectCount();
}

// An engine frame with that many bare objects: the floor under any game's frame.
void BM_EmptyFrame(benchmark::State& state) {
  const size_t objects = gameObjectCount();
  plat::Engine engine;
  for (size_t i = 0; i < objects; ++i)
    engine.scene().createObject("Object");
  bench::FrameSamples micros(kFrames);
  for (auto _ : state) {
    const auto started = Clock::now();
    measuredEmptyStep(engine);
    const std::chrono::duration<double> took = Clock::now() - started;
    state.SetIterationTime(took.count());
    micros.add(took.count() * 1e6);
  }
  reportTimes(state, micros, engine.scene().liveObjectCount());
}

// Heap allocations per game frame. A frame in which a collection effect is created or removed
// (the one thing a steady run may create) is counted apart from the others.
void BM_SteadyAllocations(benchmark::State& state) {
  bench::BotGame game;
  if (!startSteadyRun(game, state)) return;
  const plat::Scene& scene = game.engine().scene();
  uint64_t plain = 0, plainMost = 0, plainFrames = 0, withEffects = 0, effectFrames = 0;
  for (auto _ : state) {
    game.giveInputs();
    const auto created = scene.objectsCreated();
    const size_t live = scene.liveObjectCount();
    const uint64_t before = bench::allocationCount();
    game.step();
    const uint64_t made = bench::allocationCount() - before;
    if (scene.objectsCreated() != created || scene.liveObjectCount() != live) {
      withEffects += made;
      ++effectFrames;
    } else {
      plain += made;
      plainMost = std::max(plainMost, made);
      ++plainFrames;
    }
  }
  state.counters["allocs_per_frame"] =
      plainFrames ? static_cast<double>(plain) / static_cast<double>(plainFrames) : 0;
  state.counters["allocs_max"] = static_cast<double>(plainMost);
  state.counters["effect_frames"] = static_cast<double>(effectFrames);
  state.counters["allocs_per_effect_frame"] =
      effectFrames ? static_cast<double>(withEffects) / static_cast<double>(effectFrames) : 0;
  state.counters["frames"] = static_cast<double>(plainFrames + effectFrames);
}

}  // namespace

BENCHMARK(BM_GameFrame)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FastestPassFrame)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptyFrame)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SteadyAllocations)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
