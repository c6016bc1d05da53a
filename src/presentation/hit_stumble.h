#pragma once
// The runner's stumble at a hit: its `body` (the joint that carries the upper body and head)
// lurches forward and sways, and is back upright after `seconds`. Only the drawn body moves; the
// runner's place, collider and clips are untouched.

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "presentation/hit_watch.h"

namespace tr {

class HitStumble : public plat::Component {
 public:
  plat::Handle<plat::Object> body;
  float seconds = 0.5f;
  float pitch = 28;  // degrees forward at the deepest
  float sway = 12;   // degrees to the side

  template <class V>
  void fields(V& v) {
    v("body", body);
    v("seconds", seconds);
    v("pitch", pitch);
    v("sway", sway);
  }

  template <class Check>
  void validate(Check& check) const {
    if (!(seconds > 0)) check.fail("seconds", "expected a time above 0");
  }

  void lateUpdate() override;

  // The body's turn, in degrees, `elapsed` seconds into a stumble (none once it is over).
  plat::Vec3 TurnAt(float elapsed) const;

 private:
  HitWatch hits_;
  float elapsed_ = -1;  // seconds into the present stumble; below 0: none
  plat::Vec3 upright_{0};
};

}  // namespace tr
