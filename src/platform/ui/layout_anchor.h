#pragma once
// How the retained elements of an object and its descendants sit on screens of any shape: one
// scale from the reference canvas and the anchor below (the nearest one up the tree holds).
// Elements under no anchor are stretched to the screen axis by axis.

#include "platform/core/component.h"
#include "platform/ui/screen_layout.h"

namespace plat {

class LayoutAnchor : public Component {
 public:
  static constexpr bool kIsInterfaceElement = true;
  Anchor anchor;

  template <class V>
  void fields(V& v) {
    anchor.fields(v);
  }
};

}  // namespace plat
