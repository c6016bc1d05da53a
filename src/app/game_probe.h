#pragma once
// Reads the game's state for the trace: the screen, the runner and the run's numbers.

#include "app/trace_writer.h"

namespace app {

// Fills the game fields of `frame`; those whose parts do not exist (yet) stay null.
void describeGame(TraceFrame& frame);

}  // namespace app
