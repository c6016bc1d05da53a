#pragma once
// A pulsing screen-space texture: its alpha swings as 0.5 x sin(phase), the phase advancing by
// `speedFade` radians per second. The negative half of the swing draws as invisible.

#include "platform/core/component.h"

namespace tr {

class AlphaText : public plat::Component {
 public:
  float speedFade = 0;

  void update() override;

  template <class V>
  void fields(V& v) {
    v("speedFade", speedFade);
  }

 private:
  float count = 0;
};

}  // namespace tr
