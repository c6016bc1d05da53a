#pragma once
// The burst drawn at a pickup: its object pops up from `startScale` to full size in the first
// `popShare` of `seconds`, spins `spin` degrees a second, and shrinks away by the end (the object
// itself goes as its DestroyEffect says). Only the drawn effect moves.

#include "platform/core/component.h"

namespace tr {

class PickupBurst : public plat::Component {
 public:
  float seconds = 0.6f;
  float startScale = 0.3f;
  float popShare = 0.25f;
  float spin = 360;

  template <class V>
  void fields(V& v) {
    v("seconds", seconds);
    v("startScale", startScale);
    v("popShare", popShare);
    v("spin", spin);
  }

  template <class Check>
  void validate(Check& check) const {
    if (!(seconds > 0)) check.fail("seconds", "expected a time above 0");
    if (!(popShare > 0 && popShare < 1)) check.fail("popShare", "expected a share between 0 and 1");
  }

  void start() override;
  void update() override;

  // The effect's size `elapsed` seconds after it started: up to 1, then down to 0.
  float ScaleAt(float elapsed) const;

 private:
  float elapsed_ = 0;
};

}  // namespace tr
