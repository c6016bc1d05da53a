/*
 * Drives the engine at a fixed step and lets the inputs, summary, trace and board follow each
 * tick. tick does one step; runDue asks the clock how many are due, cuts that to the session's
 * limit and calls tick that often.
 */
#include "app/ticked_session.h"

#include <cmath>
#include <cstdio>

#include "app/game_probe.h"

namespace app {

std::optional<int64_t> tickLimit(const Options& options) {
  if (options.frames) return *options.frames;
  // A part tick rounds up: 1.01 s at a dt of 0.5 gives 3. The 1e-9 keeps a quotient that rounding
  // left just over a whole number, such as 60.0000000001, at 60 instead of 61.
  if (options.seconds) return static_cast<int64_t>(std::ceil(*options.seconds / options.dt - 1e-9));
  return std::nullopt;
}

TickedSession::TickedSession(plat::Engine& engine, InputFeed& inputs, TraceFile* trace,
                             const Options& options, BoardLink* board)
    : engine_(engine),
      inputs_(inputs),
      trace_(trace),
      board_(board),
      tick_(options.dt),
      limit_(tickLimit(options)) {}

void TickedSession::tick(double realTime) {
  inputs_.beforeStep(engine_, ticks_);
  engine_.step(static_cast<float>(tick_), realTime);
  inputs_.afterStep(engine_, ticks_);
  summary_.observe();
  if (trace_) trace_->write(traceOf(engine_));
  ++ticks_;
  // ticks_ now counts the finished ticks, one more than the index the inputs were given.
  if (board_) board_->afterTick(summary_, inputs_.recordedLines(), ticks_);
}

int TickedSession::runDue(double now, const std::function<void()>& beforeLast) {
  if (!clock_) clock_.emplace(tick_, now);
  int due = clock_->ticksDue(now);
  if (limit_) due = static_cast<int>(std::min<int64_t>(due, *limit_ - ticks_));
  for (int i = 0; i < due; ++i) {
    if (i + 1 == due && beforeLast) beforeLast();
    tick(now);
  }
  return due;
}

void TickedSession::requestPause() {
  inputs_.handOver(PauseEvent{});
}

bool TickedSession::finish(std::string* error) {
  std::printf("Summary: %s\n", summary_.text().c_str());
  // A full disk shows at the latest when the files are flushed.
  return inputs_.finish(ticks_, error) && (!trace_ || trace_->close(error));
}

}  // namespace app
