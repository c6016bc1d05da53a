#pragma once
// The window front's frame loop. `frame` runs once per frame and returns how many seconds to wait
// before the next one, or nothing to end the loop.
//
// On the desktop (frame_loop.cpp) the loop runs inside runFrameLoop, which waits between frames
// as asked and returns when `frame` ends the loop. In the browser (web/browser/browser_frame_loop
// .cpp) the page's animation frames call `frame`, at the display's pace, and runFrameLoop returns
// at once: the page goes on running after main returns, so whatever `frame` uses must be owned by
// it.

#include <functional>
#include <optional>

namespace plat {

using FrameFunction = std::function<std::optional<double>()>;

void runFrameLoop(FrameFunction frame);

}  // namespace plat
