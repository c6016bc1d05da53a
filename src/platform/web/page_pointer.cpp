/*
 * Reduces the fingers and the mouse to one press at a time: holder_ records who pressed the
 * pointer, and only that holder's release is passed on to the input.
 */
#include "platform/web/page_pointer.h"

namespace plat {

void PagePointer::touch(Phase phase, long finger, Vec2 at) {
  if (phase == Phase::Start) {
    if (held()) return;
    holder_ = Holder::Finger;
    finger_ = finger;
    last_ = at;
    input_->pressPointer(at);
    return;
  }
  if (holder_ != Holder::Finger || finger != finger_) return;
  switch (phase) {
    case Phase::Move:
      last_ = at;
      input_->movePointer(at);
      break;
    case Phase::End:
      holder_ = Holder::None;
      input_->releasePointer(at);
      break;
    case Phase::Cancel:
      holder_ = Holder::None;
      // A cancelled touch's own `at` is ignored in favour of the position kept from the last Start
      // or Move.
      input_->releasePointer(last_);
      break;
    case Phase::Start:
      break;
  }
}

void PagePointer::mouseDown(Vec2 at) {
  if (held()) return;
  holder_ = Holder::Mouse;
  input_->pressPointer(at);
}

void PagePointer::mouseMove(Vec2 at) {
  if (holder_ == Holder::Finger) return;
  input_->movePointer(at);
}

void PagePointer::mouseUp(Vec2 at) {
  if (holder_ != Holder::Mouse) return;
  holder_ = Holder::None;
  input_->releasePointer(at);
}

}  // namespace plat
