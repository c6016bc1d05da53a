#pragma once
// Whether a session shows the first-run hints from its start (the lessons the preferences have
// not learnt, unless the player skipped them): with --hints, or in the window and the browser
// when a person plays there. The built-in player and an input script go without: a script
// carries its own `hints on` line (absent: none), which a recording writes at frame 0 for a
// session that started with hints, so that every replay, the board's too, shows the same
// hints in the same frames. So headless tests and bot runs on fresh preferences keep the timing
// they always had.

#include "app/cli.h"

namespace app {

enum class Front { Headless, Window };

bool hintsFromStart(const Options& options, Front front);

}  // namespace app
