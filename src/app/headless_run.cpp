#include "app/headless_run.h"

#include <cstdio>
#include <memory>
#include <optional>

#include "app/data_check.h"
#include "app/input_feed.h"
#include "app/output_paths.h"
#include "app/ticked_session.h"
#include "app/trace_writer.h"
#include "game_components.h"
#include "platform/audio/silent_audio_backend.h"
#include "platform/core/engine.h"
#include "platform/data/data_loader.h"

namespace app {

namespace {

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
    game = loadGame(engine, plat::FolderSource(dataFolder));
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
  if (options.dataDir) warnUnfairPatterns(engine, *options.dataDir);
  TickedSession session(engine, *inputs, options.traceFile ? &trace : nullptr, options);
  while (!session.over())
    session.tick();
  if (!session.finish(&error)) return fail(error);
  return 0;
}

}  // namespace app
