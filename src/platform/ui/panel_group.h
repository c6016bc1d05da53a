#pragma once
// A group of retained interface elements (the object and its descendants) with one opacity and two
// switches: whether its controls take input, and whether it catches the pointer at all. A control
// takes a press only when every group above it is interactable and blocks the pointer.

#include "platform/core/component.h"

namespace plat {

class PanelGroup : public Component {
 public:
  static constexpr bool kIsInterfaceElement = true;
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  template <class V>
  void fields(V& v) {
    v("alpha", alpha);
    v("interactable", interactable);
    v("blocksRaycasts", blocksRaycasts);
  }
};

}  // namespace plat
