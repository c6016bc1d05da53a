#include "app/headless_run.h"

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
#include "platform/audio/silent_audio_backend.h"
#include "platform/core/engine.h"
#include "platform/data/data_loader.h"

namespace app {

namespace {

int64_t frameCount(const Options& options) {
  if (options.frames) return *options.frames;
  return static_cast<int64_t>(std::ceil(*options.seconds / options.dt - 1e-9));
}

int fail(const std::string& message) {
  std::fprintf(stderr, "tilerunner: %s\n", message.c_str());
  return 1;
}

}  // namespace

int runHeadless(const Options& options, const std::filesystem::path& defaultDataFolder) {
  const std::filesystem::path dataFolder = options.dataDir.value_or(defaultDataFolder);
  if (const auto clash = outputClash(options, dataFolder, options.prefsFile)) {
    std::fprintf(stderr, "tilerunner: %s\n", clash->c_str());
    return 2;
  }
  plat::Engine engine;
  engine.log().setEcho(true);
  engine.random().seed(options.seed);
  // No sound device, and no record of every sound either: that would grow with the run.
  engine.audio().setBackend(std::make_unique<plat::SilentAudioBackend>());

  std::optional<InputFeed> inputs;
  TraceFile trace;
  plat::GameData game;
  try {
    plat::DataRegistry registry;
    plat::registerPlatformTypes(registry);
    registerGameComponents(registry);
    game = plat::loadGameData(engine, registry, dataFolder);
    inputs.emplace(options);
  } catch (const std::exception& e) {
    return fail(e.what());
  }
  if (options.prefsFile)
    engine.setPreferences(std::make_unique<plat::Preferences>(*options.prefsFile));
  std::string error;
  if (options.traceFile) {
    if (!trace.open(*options.traceFile, &error)) return fail(error);
    engine.events().setRecording(true);
  }
  if (!inputs->startRecording(options, engine, &error)) return fail(error);

  engine.loadSceneNow(game.startScene);
  const float dt = static_cast<float>(options.dt);
  const int64_t frames = frameCount(options);
  RunSummary summary;
  for (int64_t f = 0; f < frames; ++f) {
    inputs->beforeStep(engine, f);
    engine.step(dt);
    inputs->afterStep(engine, f);
    summary.observe();
    if (options.traceFile) trace.write(traceOf(engine));
  }
  std::printf("Summary: %s\n", summary.text().c_str());
  // A full disk shows at the latest when the files are flushed.
  if (!inputs->finish(frames, &error) || !trace.close(&error)) return fail(error);
  return 0;
}

}  // namespace app
