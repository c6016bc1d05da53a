#include "app/game_probe.h"

namespace app {

void describeGame(TraceFrame& frame) { (void)frame; }

}  // namespace app
