#pragma once
// Keys and the primary pointer as the game reads them in a frame: went down, is held, went up.
// Fronts (window, browser, script) feed events between frames; beginFrame latches them.
// Pointer positions are pixels with y growing upwards.

#include <array>
#include <vector>

#include "platform/core/math.h"

namespace plat {

enum class Key {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Space, Enter, Escape, F11, Other,
  Count
};

class Input {
 public:
  // What the game reads.
  bool anyKeyDown() const { return anyDown_; }  // any key or pointer button went down
  bool getKey(Key key) const { return held_[index(key)]; }
  bool getKeyDown(Key key) const { return down_[index(key)]; }
  bool getKeyUp(Key key) const { return up_[index(key)]; }
  bool pointerDown() const { return pointerDown_; }
  bool pointerHeld() const { return pointerHeld_; }
  bool pointerUp() const { return pointerUp_; }
  Vec2 pointerPosition() const { return pointerPosition_; }

  // What the fronts feed.
  void pressKey(Key key) { queue_.push_back({Event::KeyDown, key, {}}); }
  void releaseKey(Key key) { queue_.push_back({Event::KeyUp, key, {}}); }
  void pressPointer(Vec2 at) { queue_.push_back({Event::PointerDown, Key::Other, at}); }
  void movePointer(Vec2 to) { queue_.push_back({Event::PointerMove, Key::Other, to}); }
  void releasePointer(Vec2 at) { queue_.push_back({Event::PointerUp, Key::Other, at}); }

  // Applies the events fed since the last frame.
  void beginFrame();

 private:
  struct Event {
    enum Kind { KeyDown, KeyUp, PointerDown, PointerMove, PointerUp } kind;
    Key key;
    Vec2 position;
  };
  static size_t index(Key key) { return static_cast<size_t>(key); }

  static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
  std::array<bool, kKeys> held_{}, down_{}, up_{};
  bool anyDown_ = false;
  bool pointerHeld_ = false, pointerDown_ = false, pointerUp_ = false;
  Vec2 pointerPosition_{0, 0};
  std::vector<Event> queue_;
};

}  // namespace plat
