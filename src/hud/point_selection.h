#pragma once
// A marker for the editing tools: a small sphere in `color` at the object's position. The running
// game never draws it; the component only carries its colour with the scene.

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace tr {

class PointSelection : public plat::Component {
 public:
  plat::Color color{1, 1, 1, 1};

  template <class V>
  void fields(V& v) {
    v("color", color);
  }
};

}  // namespace tr
