/*
 * Turns rectangles laid out in reference pixels into screen pixels. Each form gets a factor pair
 * from SetFactor, then picks which axis factor scales the position and which the size, and
 * subtracts half the scaled size where it centres. Forms without a screen size read the engine's
 * screen on every call, so a resize shows up at the next call. GlobalFactor is written by
 * GetFactor alone, and no form reads it.
 */
#include "hud/cal_on_gui.h"

#include "platform/core/engine.h"

namespace tr {

namespace {

constexpr float kReferenceWidth = 2048;
constexpr float kReferenceHeight = 1536;

}  // namespace

plat::Vec2 CalOnGUI::SetFactor() const {
  const auto& screen = plat::engine().screen();
  // The casts matter when the sizes are integers: the division by the reference size must keep its
  // fraction. A 1024 x 1536 screen gives (0.5, 1).
  return SetFactor(static_cast<float>(screen.width), static_cast<float>(screen.height));
}

plat::Vec2 CalOnGUI::SetFactor(float _screenX, float _screenY) const {
  return {_screenX / kReferenceWidth, _screenY / kReferenceHeight};
}

plat::Vec2 CalOnGUI::GetFactor() {
  GlobalFactor = SetFactor();
  return GlobalFactor;
}

plat::Rect CalOnGUI::SetGUI(float _x, float _y, float _size) const {
  // The width factor also scales y, so on a screen of another shape than 4:3 the rectangle drifts
  // vertically from the same relative spot.
  const plat::Vec2 f = SetFactor();
  const float size = f.x * _size;
  return {f.x * _x - size / 2, f.x * _y - size / 2, size, size};
}

plat::Rect CalOnGUI::SetGUI(float _x, float _y, float _size, bool) const {
  const plat::Vec2 f = SetFactor();
  const float size = f.y * _size;
  return {f.y * _x - size / 2, f.y * _y - size / 2, size, size};
}

plat::Rect CalOnGUI::SetGUI(float _x, float _y, float _sizeX, float _sizeY) const {
  const plat::Vec2 f = SetFactor();
  const float width = f.x * _sizeX;
  const float height = f.x * _sizeY;
  return {f.x * _x - width / 2, f.y * _y - height / 2, width, height};
}

plat::Rect CalOnGUI::SetGUI_Left(float _x, float _y, float _sizeX, float _sizeY) const {
  const plat::Vec2 f = SetFactor();
  const float height = f.x * _sizeY;
  return {f.x * _x, f.y * _y - height / 2, f.x * _sizeX, height};
}

plat::Rect CalOnGUI::SetGUI(float _x, float _y, float _sizeX, float _sizeY, bool) const {
  // The flag picks the left-aligned form: x is the left edge, while y is still the vertical
  // centre.
  return SetGUI_Left(_x, _y, _sizeX, _sizeY);
}

plat::Rect CalOnGUI::SetGUI(float _x, float _y, float _sizeX, float _sizeY, bool, bool) const {
  const plat::Vec2 f = SetFactor();
  // Half the size is taken off by each axis's own factor, but the size itself uses f.y, so the
  // result is centred on the mapped point only when both factors agree. With f = (0.5, 1), x 1000
  // and width 200, the left edge is 450 and the centre 550, not 500.
  return {f.x * _x - f.x * _sizeX / 2, f.y * _y - f.y * _sizeY / 2, f.y * _sizeX, f.y * _sizeY};
}

plat::Rect CalOnGUI::SetGUI(float _x, float _y, float _sizeX, float _sizeY, bool, bool,
                            bool) const {
  const plat::Vec2 f = SetFactor();
  const float width = f.x * _sizeX;
  const float height = f.x * _sizeY;
  return {f.x * _x - width / 2, f.x * _y - height / 2, width, height};
}

plat::Rect CalOnGUI::SetGUI(float _x, float _y, float _sizeX, float _sizeY, float _screenX,
                            float _screenY) const {
  const plat::Vec2 f = SetFactor(_screenX, _screenY);
  return {f.x * _x - f.x * _sizeX / 2, f.y * _y - f.y * _sizeY / 2, f.x * _sizeX, f.x * _sizeY};
}

plat::Rect CalOnGUI::SetGUI(float _x, float _y, float _sizeX, float _sizeY, float _screenX,
                            float _screenY, bool) const {
  const plat::Vec2 f = SetFactor(_screenX, _screenY);
  // No centring here: x and y are the top-left corner.
  return {f.y * _x, f.y * _y, f.y * _sizeX, f.y * _sizeY};
}

plat::Rect CalOnGUI::SetGUI(float _x, float _y, float _sizeX, float _sizeY, float _screenX,
                            float _screenY, bool, bool) const {
  const plat::Vec2 f = SetFactor(_screenX, _screenY);
  const float height = f.x * _sizeY;
  return {f.x * _x, f.x * _y - height / 2, f.x * _sizeX, height};
}

}  // namespace tr
