/*
 * Maps a centre and size in reference pixels to a screen rectangle, and derives font sizes from
 * the same width factor. Each call takes a fresh factor pair from Factor, so no state is kept
 * between calls. The single-factor forms go through centred and keep proportions; the others go
 * through mappedCorner.
 */
#include "hud/gui_calculate.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace tr {

namespace {

// A rectangle from its scaled centre and its scaled size.
plat::Rect centred(float x, float y, float width, float height) {
  return {x - width / 2, y - height / 2, width, height};
}

// The reference rectangle's top-left corner mapped axis by axis, with the size given.
plat::Rect mappedCorner(plat::Vec2 f, plat::Vec2 p, plat::Vec2 s, float width, float height) {
  // The corner uses each axis's own factor whatever the width and height passed in, so a size
  // scaled by the other factor grows from that corner and not around the centre.
  return {f.x * p.x - f.x * s.x / 2, f.y * p.y - f.y * s.y / 2, width, height};
}

}  // namespace

plat::Vec2 GUI_Calculate::Factor() {
  const auto& screen = plat::engine().screen();
  return {static_cast<float>(screen.width) / 2048.0f, static_cast<float>(screen.height) / 1024.0f};
}

plat::Rect GUI_Calculate::RectWithScreen_Width(plat::Vec2 p, plat::Vec2 s) {
  const plat::Vec2 f = Factor();
  return centred(f.x * p.x, f.x * p.y, f.x * s.x, f.x * s.y);
}

plat::Rect GUI_Calculate::RectWithScreen_Height(plat::Vec2 p, plat::Vec2 s) {
  const plat::Vec2 f = Factor();
  return centred(f.y * p.x, f.y * p.y, f.y * s.x, f.y * s.y);
}

plat::Rect GUI_Calculate::RectWithScrren_WidthAndHeight_SizeMix(plat::Vec2 p, plat::Vec2 s) {
  const plat::Vec2 f = Factor();
  return mappedCorner(f, p, s, f.x * s.x, f.y * s.y);
}

plat::Rect GUI_Calculate::RectWithScrren_WidthAndHeight_SizeWidth(plat::Vec2 p, plat::Vec2 s) {
  const plat::Vec2 f = Factor();
  return mappedCorner(f, p, s, f.x * s.x, f.x * s.y);
}

plat::Rect GUI_Calculate::RectWithScrren_WidthAndHeight_Sizeheight(plat::Vec2 p, plat::Vec2 s) {
  const plat::Vec2 f = Factor();
  return mappedCorner(f, p, s, f.y * s.x, f.y * s.y);
}

int GUI_Calculate::FontSize(int _fontSize) {
  // Truncation makes fonts grow in steps: at 1920 pixels wide 9.375 becomes 9, so size 3 gives 27.
  // Below 205 pixels the step is 0 and the minimum of 1 applies.
  const int step = static_cast<int>(10 * Factor().x);
  return std::max(1, step * _fontSize);
}

}  // namespace tr
