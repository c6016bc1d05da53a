// Sessions played live on displays of different rates: the window front's stepping (ticks taken
// from real time, the window's own inputs and pauses stamped with their tick) driven by a
// simulated clock. Each session's recording replays in the headless front to its very trace, and
// a session whose inputs all come by tick runs the same whatever the display.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "app/input_feed.h"
#include "app/ticked_session.h"
#include "app/trace_writer.h"
#include "game_components.h"
#include "platform/audio/silent_audio_backend.h"
#include "platform/core/engine.h"
#include "platform/data/data_loader.h"
#include "platform/test_folder.h"
#include "scenario/scenario_support.h"

namespace scenario {
namespace {

constexpr double kSeconds = 12;
constexpr int kSeed = 3;

// Something the player or the window does at a moment of real time, between drawn frames.
struct LiveEvent {
  double at;
  std::function<void(plat::Engine&, app::TickedSession&)> happen;
};

// Presses and releases keys, drags the pointer, resizes the window and asks for pauses (as
// Escape, a loss of focus or a hidden page do) while the built-in player plays.
std::vector<LiveEvent> liveEvents() {
  using app::TickedSession;
  using plat::Engine;
  auto press = [](plat::Key key) {
    return [key](Engine& e, TickedSession&) { e.input().pressKey(key); };
  };
  auto release = [](plat::Key key) {
    return [key](Engine& e, TickedSession&) { e.input().releaseKey(key); };
  };
  return {
      {3.0,
       [](Engine& e, TickedSession&) {
         e.screen() = {900, 640};
       }},
      {4.50, press(plat::Key::D)},
      {4.56, release(plat::Key::D)},
      {5.20, press(plat::Key::A)},
      {5.205, release(plat::Key::A)},  // within one drawn frame, whatever the rate
      {6.0, [](Engine&, TickedSession& s) { s.requestPause(); }},
      {7.30, press(plat::Key::Space)},
      {7.32, release(plat::Key::Space)},
      {8.0,
       [](Engine& e, TickedSession&) {
         e.input().pressPointer({450, 320});
       }},
      {8.05,
       [](Engine& e, TickedSession&) {
         e.input().movePointer({380, 322});
       }},
      {8.10,
       [](Engine& e, TickedSession&) {
         e.input().releasePointer({380, 322});
       }},
      {9.0,
       [](Engine& e, TickedSession&) {
         e.screen() = {1280, 720};
       }},
      {10.0, [](Engine&, TickedSession& s) { s.requestPause(); }},
  };
}

struct Played {
  std::filesystem::path trace, recording, startPrefs;
  double endedAt = 0;  // the real time of the frame that ran the last tick (the first runs at 0)
};

// Plays a session as the window front does, drawing frames at `hz`: before each frame, the live
// events that have happened; then the ticks due.
Played playLive(const testing_support::TestFolder& folder, const std::string& name, double hz,
                const std::vector<LiveEvent>& events, bool bot) {
  Played played{folder / (name + ".jsonl"), folder / (name + ".txt"),
                folder / (name + ".txt.prefs")};
  app::Options options;
  options.seed = kSeed;
  options.seconds = kSeconds;
  options.bot = bot;
  options.traceFile = played.trace;
  options.recordFile = played.recording;
  options.prefsFile = folder / (name + "-prefs.json");

  plat::Engine engine;
  engine.random().seed(options.seed);
  engine.audio().setBackend(std::make_unique<plat::SilentAudioBackend>());
  plat::DataRegistry registry;
  plat::registerPlatformTypes(registry);
  registerGameComponents(registry);
  const plat::GameData game = plat::loadGameData(engine, registry, shippedData());
  engine.setPreferences(std::make_unique<plat::Preferences>(*options.prefsFile));
  app::InputFeed inputs(options);
  std::string error;
  app::TraceFile trace;
  EXPECT_TRUE(trace.open(played.trace, &error)) << error;
  engine.events().setRecording(true);
  EXPECT_TRUE(inputs.startRecording(options, engine, &error)) << error;
  engine.loadSceneNow(game.startScene);

  app::TickedSession session(engine, inputs, &trace, options);
  size_t next = 0;
  for (int64_t frame = 0; !session.over(); ++frame) {
    const double now = static_cast<double>(frame) / hz;
    for (; next < events.size() && events[next].at <= now; ++next)
      events[next].happen(engine, session);
    session.runDue(now);
    played.endedAt = now;
  }
  std::string closing;
  EXPECT_TRUE(session.finish(&closing)) << closing;
  return played;
}

// The headless run of a recording, from the preferences it started with: its trace.
std::string replay(const testing_support::TestFolder& folder, const Played& played) {
  const auto prefs = folder / (played.recording.stem().string() + "-replay-prefs.json");
  std::filesystem::copy_file(played.startPrefs, prefs);
  const auto trace = folder / (played.recording.stem().string() + "-replay.jsonl");
  const Result r =
      runProgram("--headless --seconds " + std::to_string(kSeconds) + " --seed " +
                 std::to_string(kSeed) + " --data " + shippedData() + " --prefs " + prefs.string() +
                 " --input " + played.recording.string() + " --trace " + trace.string());
  EXPECT_EQ(r.exitCode, 0) << r.output;
  return readFile(trace);
}

int countPanel(const Trace& trace, const std::string& panel, bool shown) {
  return static_cast<int>(std::count_if(trace.begin(), trace.end(), [&](const Json& frame) {
    return panelEvent(frame, panel, shown);
  }));
}

TEST(DisplayRate, ALiveSessionOnAnyDisplayReplaysHeadlessToItsOwnTrace) {
  testing_support::TestFolder folder("display-rate");
  for (const double hz : {30.0, 60.0, 120.0}) {
    const std::string name = "live" + std::to_string(static_cast<int>(hz));
    const Played played = playLive(folder, name, hz, liveEvents(), true);
    const std::string recording = readFile(played.recording);
    EXPECT_NE(recording.find(" pause\n"), std::string::npos) << recording;
    EXPECT_NE(recording.find(" screen 900 640\n"), std::string::npos) << recording;
    const Trace trace = readTrace(played.trace);
    EXPECT_EQ(trace.size(), static_cast<size_t>(kSeconds * 60 + 0.5)) << hz << " Hz";
    EXPECT_NEAR(played.endedAt, kSeconds - 1.0 / 60, 1.0 / hz)
        << "the game keeps to real time at " << hz << " Hz";
    EXPECT_EQ(countPanel(trace, "pauseGroup", true), 2)
        << "both pauses were taken at " << hz << " Hz";
    EXPECT_TRUE(replay(folder, played) == readFile(played.trace))
        << "the replay of the session at " << hz << " Hz went otherwise";
  }
}

TEST(DisplayRate, InputsByTickRunTheSameOnEveryDisplay) {
  testing_support::TestFolder folder("display-same");
  std::string traces[3];
  const double rates[] = {30, 60, 120};
  for (int i = 0; i < 3; ++i) {
    const Played played = playLive(folder, "bot" + std::to_string(i), rates[i], {}, true);
    traces[i] = readFile(played.trace);
  }
  EXPECT_GT(traces[0].size(), 10000u);
  EXPECT_TRUE(traces[0] == traces[1]) << "30 Hz and 60 Hz differ";
  EXPECT_TRUE(traces[0] == traces[2]) << "30 Hz and 120 Hz differ";
}

}  // namespace
}  // namespace scenario
