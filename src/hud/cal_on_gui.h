#pragma once
// Screen-relative rectangles for the immediate-mode interface, laid out on a 2048 x 1536
// reference screen and mapped to the current screen at every call (pixels, origin top-left,
// y down). The variants differ in which axis factor scales what and whether the rectangle is
// centred on the mapped point; their boolean parameters only select the variant.

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace tr {

class CalOnGUI : public plat::Component {
 public:
  plat::Vec2 GlobalFactor{0, 0};  // the last factor GetFactor computed

  // (screen width / 2048, screen height / 1536), also stored in GlobalFactor.
  plat::Vec2 GetFactor();

  // Centred, sized by the width factor (square).
  plat::Rect SetGUI(float _x, float _y, float _size) const;
  // Centred, everything by the height factor (square).
  plat::Rect SetGUI(float _x, float _y, float _size, bool useY) const;
  // Centred on (fx x, fy y), sized by the width factor.
  plat::Rect SetGUI(float _x, float _y, float _sizeX, float _sizeY) const;
  // Left edge at fx x, centred vertically, sized by the width factor.
  plat::Rect SetGUI_Left(float _x, float _y, float _sizeX, float _sizeY) const;
  plat::Rect SetGUI(float _x, float _y, float _sizeX, float _sizeY, bool nonCenter) const;
  // The reference corner mapped axis by axis, sized by the height factor.
  plat::Rect SetGUI(float _x, float _y, float _sizeX, float _sizeY, bool nonCenter,
                    bool extra) const;
  // Centred, everything by the width factor.
  plat::Rect SetGUI(float _x, float _y, float _sizeX, float _sizeY, bool nonCenter, bool extra,
                    bool Center) const;
  // The forms for a given screen size instead of the real one.
  plat::Rect SetGUI(float _x, float _y, float _sizeX, float _sizeY, float _screenX,
                    float _screenY) const;
  plat::Rect SetGUI(float _x, float _y, float _sizeX, float _sizeY, float _screenX, float _screenY,
                    bool nonCenter) const;
  plat::Rect SetGUI(float _x, float _y, float _sizeX, float _sizeY, float _screenX, float _screenY,
                    bool nonCenter, bool center) const;

  template <class V>
  void fields(V& v) {
    v("GlobalFactor", GlobalFactor);
  }

 private:
  plat::Vec2 SetFactor() const;
  plat::Vec2 SetFactor(float _screenX, float _screenY) const;
};

}  // namespace tr
