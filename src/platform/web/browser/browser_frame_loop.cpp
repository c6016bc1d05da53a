#include <memory>

#include <emscripten.h>

#include "platform/window/frame_loop.h"

namespace plat {

namespace {

// The page's one loop; it owns what its frames use.
std::unique_ptr<FrameFunction> running;

void animationFrame() {
  if (!(*running)()) {
    emscripten_cancel_main_loop();
    running.reset();
  }
}

}  // namespace

void runFrameLoop(FrameFunction frame) {
  running = std::make_unique<FrameFunction>(std::move(frame));
  // 0 frames per second: the browser's animation frames pace the loop. No simulated infinite
  // loop: main returns and the page keeps running.
  emscripten_set_main_loop(animationFrame, 0, 0);
}

}  // namespace plat
