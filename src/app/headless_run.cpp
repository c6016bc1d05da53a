/*
 * Plays a whole session without a window: it checks the output paths, prepares the engine, loads
 * the data and ticks a TickedSession until it is over. The preferences are installed before the
 * recording and the board start, as both take a serialized copy of them, and before the scene
 * loads. The feed, the trace and the board live in this function and are lent to the session.
 */
#include "app/headless_run.h"

#include <cstdio>
#include <memory>
#include <optional>

#include "app/data_check.h"
#include "app/input_feed.h"
#include "app/output_paths.h"
#include "app/session_hints.h"
#include "app/ticked_session.h"
#include "app/trace_writer.h"
#include "game_components.h"
#include "platform/audio/silent_audio_backend.h"
#include "platform/core/engine.h"
#include "platform/data/data_loader.h"

namespace app {

namespace {

// How long the end of a session waits for the board's answers on their way.
constexpr double kBoardWaitSeconds = 15;

// Returns the exit code as well, so that a caller can report and leave in one statement.
int fail(const std::string& message) {
  std::fprintf(stderr, "tilerunner: %s\n", message.c_str());
  return 1;
}

}  // namespace

int runHeadless(const Options& given, const std::filesystem::path& defaultDataFolder,
                std::unique_ptr<plat::HttpClient> boardClient) {
  const std::filesystem::path dataFolder = given.dataDir.value_or(defaultDataFolder);
  if (const auto clash = outputClash(given, dataFolder, given.prefsFile)) {
    std::fprintf(stderr, "tilerunner: %s\n", clash->c_str());
    return 2;
  }
  // The command line asks for --prefs with --board: the board's files are kept beside it.
  std::optional<BoardLink> board;
  if (boardClient) board.emplace(std::move(boardClient), given.prefsFile->parent_path());
  // From here on the options with the final seed are used, so the engine's random numbers and the
  // recording's header agree on it.
  const Options options = withBoardSeed(given, board ? &*board : nullptr);
  plat::Engine engine;
  engine.log().setEcho(true);
  engine.random().seed(options.seed);
  // No sound device, and no record of every sound either: that would grow with the run.
  engine.audio().setBackend(std::make_unique<plat::SilentAudioBackend>());

  // Optional because the constructor can throw: the feed is built inside the try block but has to
  // outlive it.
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
  if (board) board->begin(engine.prefs().serialize(), options.dt);
  // Handing the event over, instead of applying it here, takes it through InputFeed::apply and so
  // into the recording.
  if (hintsFromStart(options, Front::Headless)) inputs->handOver(HintsEvent{true});

  engine.loadSceneNow(game.startScene);
  if (options.dataDir) warnUnfairPatterns(engine, *options.dataDir);
  TickedSession session(engine, *inputs, options.traceFile ? &trace : nullptr, options,
                        board ? &*board : nullptr);
  while (!session.over())
    session.tick();
  // This wait comes before the board's ResultLine is read below.
  if (board) board->finish(kBoardWaitSeconds);
  if (!session.finish(&error)) return fail(error);
  if (board && !board->ResultLine().empty())
    std::printf("Board: %s\n", board->ResultLine().c_str());
  return 0;
}

}  // namespace app
