/*
 * Replays the queued events in arrival order onto held state that lasts between frames, while the
 * down and up edges start from nothing at each call.
 */
#include "platform/input/input.h"

namespace plat {

void Input::beginFrame() {
  down_.fill(false);
  up_.fill(false);
  anyDown_ = pointerDown_ = pointerUp_ = false;
  for (const Event& e : queue_) {
    switch (e.kind) {
      case Event::KeyDown:
        // A repeated KeyDown on a held key makes no second edge; a press and release in one batch
        // leave both edges true and held false.
        if (!held_[index(e.key)]) down_[index(e.key)] = anyDown_ = true;
        held_[index(e.key)] = true;
        break;
      case Event::KeyUp:
        if (held_[index(e.key)]) up_[index(e.key)] = true;
        held_[index(e.key)] = false;
        break;
      case Event::PointerDown:
        if (!pointerHeld_) pointerDown_ = anyDown_ = true;
        pointerHeld_ = true;
        pointerPosition_ = e.position;
        break;
      case Event::PointerMove:
        pointerPosition_ = e.position;
        break;
      case Event::PointerUp:
        if (pointerHeld_) pointerUp_ = true;
        pointerHeld_ = false;
        pointerPosition_ = e.position;
        break;
    }
  }
  queue_.clear();
}

}  // namespace plat
