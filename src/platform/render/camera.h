#pragma once
// The view the 3D pass draws: a perspective camera at its object's place, looking along the
// object's forward axis. The first enabled camera in the scene is the one drawn; without any, the
// object tagged "MainCamera" is used with these defaults.

#include "platform/core/component.h"

namespace plat {

class Camera : public Component {
 public:
  float fieldOfView = 60;  // vertical, in degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;

  template <class V>
  void fields(V& v) {
    v("fieldOfView", fieldOfView);
    v("nearClipPlane", nearClipPlane);
    v("farClipPlane", farClipPlane);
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
