#pragma once
// Screen-relative rectangles on a 2048 x 1024 reference screen, from a centre position and a size
// in reference pixels, mapped to the current screen at every call (pixels, origin top-left,
// y down); and font sizes that step with the screen's width.

#include "platform/core/math.h"

namespace tr {

class GUI_Calculate {
 public:
  GUI_Calculate() = delete;

  // Everything scaled by the width factor.
  static plat::Rect RectWithScreen_Width(plat::Vec2 _position, plat::Vec2 _size);
  // Everything scaled by the height factor.
  static plat::Rect RectWithScreen_Height(plat::Vec2 _position, plat::Vec2 _size);
  // Stretched with the screen: each axis by its own factor.
  static plat::Rect RectWithScrren_WidthAndHeight_SizeMix(plat::Vec2 _position, plat::Vec2 _size);
  // Corner mapped axis by axis, size by the width factor.
  static plat::Rect RectWithScrren_WidthAndHeight_SizeWidth(plat::Vec2 _position, plat::Vec2 _size);
  // Corner mapped axis by axis, size by the height factor.
  static plat::Rect RectWithScrren_WidthAndHeight_Sizeheight(plat::Vec2 _position,
                                                             plat::Vec2 _size);
  // trunc(10 x width factor) x _fontSize, at least 1.
  static int FontSize(int _fontSize);

 private:
  static plat::Vec2 Factor();
};

}  // namespace tr
