#include "app/headless_run.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/game_probe.h"
#include "app/input_script.h"
#include "app/script_input.h"
#include "app/trace_writer.h"
#include "game_components.h"
#include "platform/core/engine.h"
#include "platform/data/data_loader.h"

namespace app {

namespace {

TraceEvent::Kind traceKind(plat::FrameEvent::Kind kind) {
  switch (kind) {
    case plat::FrameEvent::Kind::Sound:
      return TraceEvent::Kind::Sound;
    case plat::FrameEvent::Kind::Log:
      return TraceEvent::Kind::Log;
    case plat::FrameEvent::Kind::Screen:
      return TraceEvent::Kind::Screen;
    case plat::FrameEvent::Kind::Panel:
      return TraceEvent::Kind::Panel;
    case plat::FrameEvent::Kind::Item:
      return TraceEvent::Kind::Item;
  }
  return TraceEvent::Kind::Log;
}

TraceFrame traceOf(plat::Engine& engine) {
  TraceFrame frame{};
  frame.frame = engine.time().frameCount();
  frame.t = engine.time().time();
  describeGame(frame);
  for (const auto& e : engine.events().events())
    frame.events.push_back({traceKind(e.kind), e.text, e.shown});
  return frame;
}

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
  plat::Engine engine;
  engine.log().setEcho(true);
  engine.random().seed(options.seed);

  std::optional<ScriptPlayer> script;
  TraceFile trace;
  plat::GameData game;
  try {
    plat::DataRegistry registry;
    plat::registerPlatformTypes(registry);
    registerGameComponents(registry);
    game = plat::loadGameData(engine, registry, options.dataDir.value_or(defaultDataFolder));
    if (options.inputFile) script.emplace(loadInputScript(*options.inputFile));
  } catch (const std::exception& e) {
    return fail(e.what());
  }
  if (options.prefsFile)
    engine.setPreferences(std::make_unique<plat::Preferences>(*options.prefsFile));
  if (options.traceFile) {
    std::string error;
    if (!trace.open(*options.traceFile, &error)) return fail(error);
    engine.events().setRecording(true);
  }

  engine.loadSceneNow(game.startScene);
  const float dt = static_cast<float>(options.dt);
  const int64_t frames = frameCount(options);
  for (int64_t f = 0; f < frames; ++f) {
    if (script)
      for (const ScriptLine& line : script->linesAt(f)) applyScriptLine(engine, line);
    engine.step(dt);
    if (options.traceFile) trace.write(traceOf(engine));
  }
  return 0;
}

}  // namespace app
