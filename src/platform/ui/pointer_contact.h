#pragma once
// The pointer's events on one element, as an object receives them: pressed on it, released over
// it after a press that began on it, and the pointer leaving it. Fed once per frame with whether
// the pointer is over the element.

#include "platform/input/input.h"

namespace plat {

class PointerContact {
 public:
  struct Events {
    bool pressed = false;
    bool releasedAsButton = false;
    bool exited = false;
  };

  Events update(bool over, const Input& input) {
    Events e;
    e.pressed = over && input.pointerDown();
    if (e.pressed) pressing_ = true;
    if (input.pointerUp()) {
      e.releasedAsButton = over && pressing_;
      pressing_ = false;
    }
    e.exited = wasOver_ && !over;
    wasOver_ = over;
    return e;
  }

 private:
  bool pressing_ = false;
  bool wasOver_ = false;
};

}  // namespace plat
