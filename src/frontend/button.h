#pragma once
// One immediate-mode button or icon of the shop: its place and size in layout units (a centre and
// a size on the 2048 x 1024 reference screen) with the anchor it keeps its distance to, its
// normal look and its pressed look.

#include "platform/core/math.h"
#include "platform/ui/screen_layout.h"
#include "platform/ui/texture.h"

namespace tr {

struct Button {
  plat::Rect rect;  // x, y: the centre; width, height: the size
  const plat::Texture* normal = nullptr;
  const plat::Texture* active = nullptr;
  plat::Anchor anchor;

  template <class V>
  void fields(V& v) {
    v("rect", rect);
    v("normal", normal);
    v("active", active);
    v("anchor", anchor);
  }
};

}  // namespace tr
