/*
 * Holds a label's text, look and place, and lists names for the font and alignment enums. The
 * label draws nothing itself.
 */
#pragma once
// A retained text label.

#include <array>
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/data/enum_names.h"
#include "platform/ui/draw_list.h"

namespace plat {

class TextLabel : public Component {
 public:
  static constexpr bool kIsInterfaceElement = true;
  std::string text;
  Color color{1, 1, 1, 1};
  int fontSize = 24;
  // When drawn, the font scales with this height; a height of zero keeps fontSize as it is.
  Rect rect;  // reference canvas units
  FontFace font = FontFace::Body;
  TextAlign alignment = TextAlign::Left;

  // Members are passed as lvalues, so a visitor taking references can fill them as well as read
  // them.
  template <class V>
  void fields(V& v) {
    v("text", text);
    v("color", color);
    v("fontSize", fontSize);
    v("rect", rect);
    v("font", font);
    v("alignment", alignment);
  }
};

}  // namespace plat

template <>
struct plat::EnumNames<plat::FontFace> {
  static constexpr std::array<const char*, 2> names{"Body", "Display"};
};

template <>
struct plat::EnumNames<plat::TextAlign> {
  static constexpr std::array<const char*, 2> names{"Left", "Center"};
};
