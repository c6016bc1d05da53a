#pragma once
// A retained bar showing a value between minValue and maxValue (display only in this game).

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace plat {

class Slider : public Component {
 public:
  static constexpr bool kIsInterfaceElement = true;
  float minValue = 0;
  float maxValue = 1;
  float value = 0;
  Color fillColor{1, 1, 1, 1};
  Color backgroundColor{0.2f, 0.2f, 0.2f, 1};
  Rect rect;  // reference canvas units

  // The filled share of the bar, 0..1.
  float normalizedValue() const {
    return maxValue > minValue ? clamp01((value - minValue) / (maxValue - minValue)) : 0.0f;
  }

  template <class V>
  void fields(V& v) {
    v("minValue", minValue);
    v("maxValue", maxValue);
    v("value", value);
    v("fillColor", fillColor);
    v("backgroundColor", backgroundColor);
    v("rect", rect);
  }
};

}  // namespace plat
