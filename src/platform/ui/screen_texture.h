#pragma once
// A screen-space texture element: a picture at a pixel rectangle of the screen (origin top-left,
// y down, like the immediate-mode interface), shown while the component is enabled.

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/texture.h"

namespace plat {

class ScreenTexture : public Component {
 public:
  static constexpr bool kIsInterfaceElement = true;
  const Texture* texture = nullptr;
  Rect pixelInset;
  Color color{0.5f, 0.5f, 0.5f, 0.5f};  // 0.5 grey at half alpha draws the texture as it is

  // Whether the pointer position `pointer` (as the input reports it: pixels, y up) lies on the
  // element's rectangle.
  bool hitTest(Vec2 pointer) const;

  template <class V>
  void fields(V& v) {
    v("texture", texture);
    v("pixelInset", pixelInset);
    v("color", color);
  }
};

}  // namespace plat
