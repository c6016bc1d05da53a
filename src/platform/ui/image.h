#pragma once
// A retained picture or plain coloured rectangle.

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/texture.h"

namespace plat {

class Image : public Component {
 public:
  static constexpr bool kIsInterfaceElement = true;
  const Texture* texture = nullptr;  // none: a plain rectangle of `color`
  Color color{1, 1, 1, 1};
  Rect rect;  // reference canvas units

  template <class V>
  void fields(V& v) {
    v("texture", texture);
    v("color", color);
    v("rect", rect);
  }
};

}  // namespace plat
