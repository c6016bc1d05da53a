#pragma once
// A flash of the whole screen at a hit: `flash` (a full-screen image) shows `color` at once and
// fades out over `seconds`. A player who asked for reduced motion gets no flash.

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/ui/image.h"
#include "presentation/hit_watch.h"

namespace tr {

class HitFlash : public plat::Component {
 public:
  plat::Handle<plat::Image> flash;
  plat::Color color{1, 0.2f, 0.15f, 0.45f};
  float seconds = 0.35f;

  template <class V>
  void fields(V& v) {
    v("flash", flash);
    v("color", color);
    v("seconds", seconds);
  }

  template <class Check>
  void validate(Check& check) const {
    if (!(seconds > 0)) check.fail("seconds", "expected a time above 0");
  }

  void lateUpdate() override;

 private:
  HitWatch hits_;
  float left_ = 0;  // seconds of the present flash still to show
};

}  // namespace tr
