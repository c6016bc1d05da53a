/*
 * Plays a submitted script through a fresh engine and reports the score, the number of runs and
 * the ticks in which something showed. Seed, day, data, preferences and first scene are set up in
 * that order before the loop; each tick then applies its inputs, steps the engine and lets the
 * summary look. The current run and the faked day are static state shared by the process, so one
 * lock covers the whole re-play. A return before the loop ends leaves the outcome unfinished, with
 * its problem named.
 */
#include "board/run_replay.h"

#include <memory>

#include "app/run_summary.h"
#include "app/script_input.h"
#include "game_components.h"
#include "meta/daily_run.h"
#include "platform/audio/silent_audio_backend.h"
#include "platform/core/engine.h"
#include "platform/data/data_loader.h"
#include "run/game_attribute.h"

namespace board {

namespace {

std::unique_ptr<plat::Preferences> preferencesOf(const plat::PreferenceValues& values) {
  auto prefs = std::make_unique<plat::Preferences>();
  for (const auto& [key, value] : values) {
    if (const int* number = std::get_if<int>(&value))
      prefs->setInt(key, *number);
    else
      prefs->setString(key, std::get<std::string>(value));
  }
  return prefs;
}

// Whether the frame loaded a screen or showed a panel; `screen` follows the screens loaded.
bool somethingShown(const plat::FrameEvents& events, std::string* screen) {
  bool shown = false;
  for (const plat::FrameEvent& e : events.events()) {
    // The name is left alone when no screen loads, so it carries over from earlier ticks.
    if (e.kind == plat::FrameEvent::Kind::Screen) *screen = e.text;
    shown = shown || e.kind == plat::FrameEvent::Kind::Screen ||
            (e.kind == plat::FrameEvent::Kind::Panel && e.shown);
  }
  return shown;
}

// A run is playing on the game screen while the runner lives and nothing pauses it.
bool runPlaying(const std::string& screen) {
  const tr::GameAttribute* run = tr::GameAttribute::gameAttribute.get();
  return screen == "Game" && run && run->isPlaying && !run->pause && run->life > 0;
}

// The game takes `day` as today for as long as this lives.
struct FakedToday {
  explicit FakedToday(int day) { tr::DailyRun::FakeToday(day); }
  // Being a destructor, this gives the real day back on the early returns as well.
  ~FakedToday() { tr::DailyRun::FakeToday(std::nullopt); }
  FakedToday(const FakedToday&) = delete;
  FakedToday& operator=(const FakedToday&) = delete;
};

}  // namespace

ReplayOutcome RunReplayer::replay(const ReplayRequest& request, const ReplayBounds& bounds) {
  ReplayOutcome outcome;
  if (request.ticks < 1 || request.ticks > bounds.maxTicks) {
    outcome.problem = "the run's ticks are out of range";
    return outcome;
  }
  // Taken before the deadline is set, so waiting for another re-play does not use up this one's
  // time. Loading the data does count.
  std::lock_guard<std::mutex> hold(oneEngine_);
  const auto deadline = std::chrono::steady_clock::now() + bounds.maxTime;
  plat::Engine engine;
  engine.random().seed(request.seed);
  const FakedToday today(request.today);
  engine.audio().setBackend(std::make_unique<plat::SilentAudioBackend>());
  plat::GameData game;
  try {
    game = loadGame(engine, data_);
  } catch (const std::exception& e) {
    outcome.problem = std::string("the game's data: ") + e.what();
    return outcome;
  }
  engine.setPreferences(preferencesOf(request.prefs));
  engine.events().setRecording(true);
  engine.loadSceneNow(game.startScene);

  const app::ScriptPlayer script(request.script);
  app::RunSummary summary;
  std::string screen;
  for (int64_t tick = 0; tick < request.ticks; ++tick) {
    for (const app::ScriptLine& line : script.linesAt(tick))
      app::applyScriptLine(engine, line);
    engine.step(static_cast<float>(kRunTick));
    summary.observe();
    // somethingShown has to stand first: it must run in each tick to keep the screen's name
    // current, even while a run is playing.
    if (somethingShown(engine.events(), &screen) && !runPlaying(screen))
      outcome.shownTicks.push_back(tick);
    // The clock is read once in 1024 ticks, about 17 s of game time, first after tick 1023. The
    // time bound can thus be overrun by up to that many steps.
    if (tick % 1024 == 1023 && std::chrono::steady_clock::now() > deadline) {
      outcome.problem = "the re-play took longer than its bound";
      return outcome;
    }
  }
  outcome.finished = true;
  outcome.score = summary.score();
  outcome.runs = summary.runs();
  return outcome;
}

}  // namespace board
