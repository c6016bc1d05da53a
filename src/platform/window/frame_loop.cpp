/*
 * Calls `frame` and sleeps for the seconds it returns, until it returns nothing; a wait of zero or
 * less goes straight on to the next frame.
 */
#include "platform/window/frame_loop.h"

#include <chrono>
#include <thread>

namespace plat {

void runFrameLoop(FrameFunction frame) {
  while (const std::optional<double> wait = frame())
    if (*wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(*wait));
}

}  // namespace plat
