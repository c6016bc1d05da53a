/*
 * Passes `fpsTarget` on once, in start; later changes to the field are not sent.
 */
#include "hud/set_fps.h"

#include "platform/core/engine.h"

namespace tr {

void SetFPS::start() {
  plat::engine().setTargetFrameRate(fpsTarget);
}

}  // namespace tr
