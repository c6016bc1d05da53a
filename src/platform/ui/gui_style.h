#pragma once
// How an immediate-mode control looks: the background in its normal and pressed state, and its
// text. A style with no backgrounds is the interface's default look for that control.

#include "platform/core/math.h"
#include "platform/ui/texture.h"

namespace plat {

struct GuiStyle {
  const Texture* normalBackground = nullptr;
  const Texture* activeBackground = nullptr;  // while the pointer holds the control down
  int fontSize = 0;                           // 0: the font's own size
  Color textColor{1, 1, 1, 1};

  template <class V>
  void fields(V& v) {
    v("normalBackground", normalBackground);
    v("activeBackground", activeBackground);
    v("fontSize", fontSize);
    v("textColor", textColor);
  }
};

}  // namespace plat
