#pragma once
// One scale for the whole interface and anchors at the screen's edges. A layout is authored on a
// landscape reference screen; on the real screen every element keeps its size and its distance
// to an anchor point of the safe area (a corner, an edge's middle, the centre), all multiplied by
// one scale, so nothing is stretched. In portrait (taller than wide) the reference turns upright
// (its sides swapped) and an element may take another anchor and a shift: the portrait
// arrangement of a screen whose landscape arrangement does not fit.

#include "platform/core/math.h"

namespace plat {

// Pixels of the screen's edges that system bars or rounded corners may cover.
struct ScreenInsets {
  float left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const ScreenInsets&, const ScreenInsets&) = default;
};

// The screen the game draws on: its size in pixels and the edges it should keep clear.
struct ScreenSize {
  int width = 1280;
  int height = 720;
  ScreenInsets insets;
};

// Where an element holds on: `at` is a point of the safe area from (0, 0), the top-left corner,
// to (1, 1), the bottom-right one. `portraitAt` replaces it in portrait (negative: as `at`), and
// `portraitShift` then moves the element by reference units. A stretched element covers the
// whole screen's share of the reference screen it covers, axis by axis (backdrops).
struct Anchor {
  Vec2 at{0.5f, 0.5f};
  Vec2 portraitAt{-1, -1};
  Vec2 portraitShift{0, 0};
  bool stretch = false;

  template <class V>
  void fields(V& v) {
    v("at", at);
    v("portraitAt", portraitAt);
    v("portraitShift", portraitShift);
    v("stretch", stretch);
  }
};

class ScreenLayout {
 public:
  ScreenLayout(Vec2 reference, int width, int height, const ScreenInsets& insets = {});
  ScreenLayout(Vec2 reference, const ScreenSize& screen)
      : ScreenLayout(reference, screen.width, screen.height, screen.insets) {}

  bool portrait() const { return portrait_; }
  // Screen pixels per reference unit.
  float scale() const { return scale_; }
  // The reference rectangle (top-left corner and size) on the screen.
  Rect place(const Rect& reference, const Anchor& anchor) const;
  // A font size given in reference units, in whole pixels (at least 1).
  int fontSize(float referenceSize) const;

 private:
  Vec2 reference_;
  Vec2 screen_;
  Rect safe_;
  bool portrait_;
  float scale_;
  Vec2 canvas_;  // the safe area in reference units
};

}  // namespace plat
