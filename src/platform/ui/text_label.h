#pragma once
// A retained text label.

#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace plat {

class TextLabel : public Component {
 public:
  static constexpr bool kIsInterfaceElement = true;
  std::string text;
  Color color{1, 1, 1, 1};
  int fontSize = 24;
  Rect rect;  // reference canvas units

  template <class V>
  void fields(V& v) {
    v("text", text);
    v("color", color);
    v("fontSize", fontSize);
    v("rect", rect);
  }
};

}  // namespace plat
