#pragma once
// Re-plays a submitted run: the headless front used as a library. The shipped data is read once
// per replayer; each run gets a fresh engine, seeded, with the run's starting preferences, fed the
// run's script tick by tick on the fixed tick of 1/60 s, for the run's ticks, within a bound on
// ticks and on wall time. One engine runs at a time in a process, so a replayer re-plays one run
// at a time; more re-plays at once take more board processes.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "app/input_script.h"
#include "board/data_cache.h"
#include "platform/prefs/preferences.h"

namespace board {

// The fixed tick every verified run is played on.
inline constexpr double kRunTick = 1.0 / 60.0;

struct ReplayRequest {
  uint64_t seed = 1;
  plat::PreferenceValues prefs;         // the preferences the run started with
  std::vector<app::ScriptLine> script;  // the run's inputs, stamped with their ticks
  int64_t ticks = 0;                    // how long the session ran
  // The day the session takes as today (days since 1970-01-01): a daily run's road is that day's,
  // whatever the board's own clock says when it re-plays the run.
  int today = 0;
};

struct ReplayBounds {
  int64_t maxTicks = 20 * 60 * 60;  // 20 minutes of game time
  std::chrono::milliseconds maxTime{5000};
};

struct ReplayOutcome {
  bool finished = false;  // false: the data could not be loaded or a bound was met (see problem)
  std::string problem;
  long long score = 0;  // as the game's summary counts it: trunc(distance) + 10 x trunc(coins)
  int runs = 0;         // runs the session played
  // Ticks in which, while no run was playing, a screen was loaded or a panel shown: what a
  // person reacts to with a tap.
  std::vector<int64_t> shownTicks;
};

class RunReplayer {
 public:
  // Reads the data folder's files on first use.
  explicit RunReplayer(std::filesystem::path dataFolder) : data_(std::move(dataFolder)) {}

  ReplayOutcome replay(const ReplayRequest& request, const ReplayBounds& bounds);

 private:
  DataCache data_;
  std::mutex oneEngine_;
};

}  // namespace board
