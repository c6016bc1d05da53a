#pragma once
// A screen-space text element: text drawn from a pixel offset of the screen (origin top-left,
// y down), or centred on it, shown while the component is enabled.

#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/text_label.h"

namespace plat {

class ScreenText : public Component {
 public:
  static constexpr bool kIsInterfaceElement = true;
  std::string text;
  Vec2 pixelOffset{0, 0};
  int fontSize = 0;                 // 0: the font's own size
  Color materialColor{1, 1, 1, 1};  // the colour of its material
  FontFace font = FontFace::Body;
  TextAlign alignment = TextAlign::Left;

  template <class V>
  void fields(V& v) {
    v("text", text);
    v("pixelOffset", pixelOffset);
    v("fontSize", fontSize);
    v("materialColor", materialColor);
    v("font", font);
    v("alignment", alignment);
  }
};

}  // namespace plat
