#pragma once
// What the interface wants drawn this frame, in drawing order, in screen pixels (origin top-left,
// y down). The interface layers only fill it; a renderer consumes it (headless runs ignore it).

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/texture.h"

namespace plat {

struct DrawCommand {
  enum class Kind {
    Texture,  // `texture` stretched over `rect`, tinted by `color`
    Box,      // a panel: `texture` when set, else the default box look; `text` centred on it
    Text,     // `text` from the top-left corner of `rect`
  } kind = Kind::Box;
  Rect rect;
  Rect clip;  // nothing outside it is drawn
  const Texture* texture = nullptr;
  Color color{1, 1, 1, 1};
  std::string text;
  int fontSize = 0;
};

using DrawList = std::vector<DrawCommand>;

}  // namespace plat
