#pragma once
// One number the shop shows: a screen-space text element whose text, pixel offset, font size and
// enabled switch the shop sets on every drawing pass, laid out in the same units as the buttons.
// `fontSize` counts tenths of the reference screen's size steps: 7 is 70 reference pixels.
// The text, colour, style and anchor are kept as configured; the shop does not read them.

#include <array>
#include <string>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/data/enum_names.h"
#include "platform/ui/screen_layout.h"
#include "platform/ui/screen_text.h"

namespace tr {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

struct Label {
  plat::Handle<plat::ScreenText> guiText;
  std::string text;
  int fontSize = 0;  // at the reference screen size
  plat::Color fontColor{1, 1, 1, 1};
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  plat::Rect rect;  // x, y: the centre; width, height: the size
  plat::Anchor anchor;

  template <class V>
  void fields(V& v) {
    v("guiText", guiText);
    v("text", text);
    v("fontSize", fontSize);
    v("fontColor", fontColor);
    v("fontStyle", fontStyle);
    v("alignment", alignment);
    v("rect", rect);
    v("anchor", anchor);
  }
};

}  // namespace tr

template <>
struct plat::EnumNames<tr::FontStyle> {
  static constexpr std::array<const char*, 4> names{"Normal", "Bold", "Italic", "BoldAndItalic"};
};

template <>
struct plat::EnumNames<tr::TextAnchor> {
  static constexpr std::array<const char*, 9> names{"UpperLeft",  "UpperCenter",  "UpperRight",
                                                    "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                    "LowerLeft",  "LowerCenter",  "LowerRight"};
};
