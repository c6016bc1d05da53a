#pragma once
// What the interface wants drawn this frame, in drawing order, in screen pixels (origin top-left,
// y down). The interface layers only fill it; a renderer consumes it (headless runs ignore it).

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/texture.h"

namespace plat {

// The interface's two typefaces: a bold display face for titles, buttons and counters, and a
// plain face for running text.
enum class FontFace { Body, Display };
// Where a text sits in its command's rectangle: from its top-left corner, or centred on it.
enum class TextAlign { Left, Center };

struct DrawCommand {
  enum class Kind {
    Texture,  // `texture` stretched over `rect`, tinted by `color`; none: `rect` in `color`
    Box,      // a panel: `texture` when set, else the default box look; `text` centred on it
    Text,     // `text` in `rect` as `align` says
  } kind = Kind::Box;
  Rect rect;
  Rect clip;  // nothing outside it is drawn
  const Texture* texture = nullptr;
  Color color{1, 1, 1, 1};
  std::string text;
  int fontSize = 0;
  FontFace face = FontFace::Body;
  TextAlign align = TextAlign::Left;
  bool button = false;    // a box that takes presses
  bool disabled = false;  // a button that takes none now: drawn dimmed
};

using DrawList = std::vector<DrawCommand>;

// Whether `r` reaches over every edge of a `width` x `height` screen.
bool spansScreen(const Rect& r, int width, int height);
// Whether an opaque plain element of the list (a loading screen's backdrop) covers a `width` x
// `height` screen whole, so that nothing drawn before the list shows anywhere.
bool coversScreen(const DrawList& list, int width, int height);

// A text of the interface as a renderer draws it: where its letters lie, in screen pixels.
struct TextBox {
  std::string text;
  Rect extent;
};

}  // namespace plat
