#pragma once
// A session of the game, tick by tick, as both fronts run it: before each tick the inputs due
// (the script's, the built-in player's and those the window hands over), then one engine step of
// the fixed length (--dt), then the recording of what the tick read, the summary and the trace
// line. The headless front runs the ticks back to back; the window front runs, at each drawn
// frame, the ticks that real time has made due (see plat::TickClock). So the game runs at the
// same pace on every display, and every session is one the headless front repeats from its
// recording.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/board_link.h"
#include "app/cli.h"
#include "app/input_feed.h"
#include "app/run_summary.h"
#include "app/trace_writer.h"
#include "platform/core/engine.h"
#include "platform/core/tick_clock.h"

namespace app {

// How many ticks the options ask for (--frames, or --seconds of ticks); none: no end.
std::optional<int64_t> tickLimit(const Options& options);

class TickedSession {
 public:
  // Ticks of options.dt, as many as tickLimit says; `trace` (or null) gets a line per tick, and
  // `board` (or null) is told of every tick.
  TickedSession(plat::Engine& engine, InputFeed& inputs, TraceFile* trace, const Options& options,
                BoardLink* board = nullptr);

  // Runs the next tick; `realTime` as Engine::step.
  void tick(double realTime = -1);

  // Runs the ticks due at `now`, the start of a drawn frame, up to the session's end, and returns
  // how many ran. The first call starts the clock. `beforeLast` runs just before the last of
  // them (drawing keeps the poses it blends from there).
  int runDue(double now, const std::function<void()>& beforeLast = {});
  // Where the drawn frame stands between the last two ticks (see plat::TickClock::blend).
  float blend() const { return clock_ ? clock_->blend() : 0; }
  // The wait before the next drawn frame at `fps` frames per second.
  double waitBefore(double now, int fps) const { return clock_ ? clock_->waitBefore(now, fps) : 0; }

  // A pause the window was asked for (Escape, loss of focus, a hidden page): the next tick takes
  // it, and the recording keeps it.
  void requestPause();

  // Whether every tick asked for has run (never, when no end was asked for).
  bool over() const { return limit_ && ticks_ >= *limit_; }
  int64_t ticks() const { return ticks_; }

  // Prints the summary line on standard output and closes the recording and the trace; false
  // with the reason in *error when they could not be written whole (a full disk).
  bool finish(std::string* error);

 private:
  plat::Engine& engine_;
  InputFeed& inputs_;
  TraceFile* trace_;
  BoardLink* board_;
  double tick_;
  std::optional<int64_t> limit_;
  std::optional<plat::TickClock> clock_;
  RunSummary summary_;
  int64_t ticks_ = 0;
};

}  // namespace app
