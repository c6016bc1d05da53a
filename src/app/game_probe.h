#pragma once
// Reads the game's state for the trace: the screen, the runner and the run's numbers.

#include "app/trace_writer.h"

namespace plat {
class Engine;
}

namespace app {

// Fills the game fields of `frame`; those whose parts do not exist (yet) stay null.
void describeGame(TraceFrame& frame);

// The trace of the frame `engine` has just run: its number and time, the game's state and the
// frame's events (recorded when engine.events().setRecording(true)).
TraceFrame traceOf(plat::Engine& engine);

}  // namespace app
