#pragma once
// The game's one pointer (the swipe reader's) from the page's fingers and mouse. Whatever goes
// down first, a finger or the left mouse button, holds the pointer until it lifts; other fingers,
// and the mouse while a finger holds it, are ignored. A touch the browser cancels (a system
// gesture took it) lifts the pointer where it was last seen. With nothing held, the mouse moves
// the pointer as a desktop cursor does. Positions are drawing pixels with y growing upwards.

#include <optional>

#include "platform/core/math.h"
#include "platform/input/input.h"

namespace plat {

class PagePointer {
 public:
  enum class Phase { Start, Move, End, Cancel };

  explicit PagePointer(Input& input) : input_(&input) {}

  // One finger that changed in a touch event.
  void touch(Phase phase, long finger, Vec2 at);
  // The left mouse button and the mouse's moves.
  void mouseDown(Vec2 at);
  void mouseMove(Vec2 at);
  void mouseUp(Vec2 at);

  bool held() const { return holder_ != Holder::None; }

 private:
  enum class Holder { None, Finger, Mouse };

  Input* input_;
  Holder holder_ = Holder::None;
  long finger_ = 0;  // the finger holding the pointer
  Vec2 last_{0, 0};
};

}  // namespace plat
