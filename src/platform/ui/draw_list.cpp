/*
 * Tests whether a single untextured, non-text command with full alpha hides the whole screen;
 * several that cover it only together do not count.
 */
#include "platform/ui/draw_list.h"

namespace plat {

bool spansScreen(const Rect& r, int width, int height) {
  // Overshoot is fine: x -10 with width 820 reaches 810 on a screen 800 wide.
  return r.x <= 0 && r.y <= 0 && r.x + r.width >= static_cast<float>(width) &&
         r.y + r.height >= static_cast<float>(height);
}

bool coversScreen(const DrawList& list, int width, int height) {
  for (const DrawCommand& c : list)
    if (c.kind != DrawCommand::Kind::Text && !c.texture && c.color.a >= 1 &&
        spansScreen(c.rect, width, height) && spansScreen(c.clip, width, height))
      return true;
  return false;
}

}  // namespace plat
