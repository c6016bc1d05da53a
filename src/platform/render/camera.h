#pragma once
// The view the 3D pass draws: a perspective camera at its object's place, looking along the
// object's forward axis. Of the enabled cameras in the scene the one of the greatest depth is drawn
// (the first of equal depth); without any, the object tagged "MainCamera" is used with these
// defaults.

#include "platform/core/component.h"

namespace plat {

class Camera : public Component {
 public:
  float fieldOfView = 60;  // vertical, in degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  // A screen's own camera (the title's, the shop's) goes deeper than the run's, so that it is the
  // one drawn while its screen is shown.
  int depth = 0;

  template <class V>
  void fields(V& v) {
    v("fieldOfView", fieldOfView);
    v("nearClipPlane", nearClipPlane);
    v("farClipPlane", farClipPlane);
    v("depth", depth);
  }
  template <class Check>
  void validate(Check& check) const {
    if (!(fieldOfView > 1 && fieldOfView < 179))
      check.fail("fieldOfView", "expected 1 to 179 degrees");
    if (!(nearClipPlane > 0)) check.fail("nearClipPlane", "expected a distance above 0");
    if (!(farClipPlane > nearClipPlane))
      check.fail("farClipPlane", "expected a distance beyond nearClipPlane");
  }
};

}  // namespace plat
