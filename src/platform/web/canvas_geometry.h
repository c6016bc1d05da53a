#pragma once
// The page's canvas: its size as laid out (CSS pixels) and the size of its drawing buffer (device
// pixels), and the mapping of page coordinates to the pointer positions the game reads.

#include "platform/core/math.h"

namespace plat {

struct CanvasGeometry {
  double cssWidth = 1, cssHeight = 1;
  int pixelWidth = 1, pixelHeight = 1;

  // A canvas laid out at `cssWidth` x `cssHeight` on a screen with `devicePixelRatio` device pixels
  // per CSS pixel: one drawing pixel per device pixel (rounded), at most 2 per CSS pixel, at least
  // 1 x 1. A ratio that is not a positive number counts as 1.
  static CanvasGeometry fit(double cssWidth, double cssHeight, double devicePixelRatio);

  // A point given in CSS pixels from the canvas's top-left corner, in drawing pixels from the
  // bottom-left corner (y growing upwards), as the game's pointer is.
  Vec2 toPointer(double cssX, double cssY) const;

  friend bool operator==(const CanvasGeometry&, const CanvasGeometry&) = default;
};

}  // namespace plat
