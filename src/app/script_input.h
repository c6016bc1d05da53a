#pragma once
// Applies the inputs of a script line to the running engine: keys and the pointer go to the input
// state; button clicks and ad outcomes go to the interface and ad layers; a pause goes to the play
// screen, a screen size to the engine, the hints' switch to the first-run hints.

#include "app/input_script.h"
#include "platform/core/engine.h"

namespace app {

void applyScriptInput(plat::Engine& engine, const ScriptInput& input);
void applyScriptLine(plat::Engine& engine, const ScriptLine& line);

}  // namespace app
