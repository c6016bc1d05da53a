#pragma once
// A set of material settings kept with a scene object: an offset, a brightness and a distance,
// and the materials they belong to. The running game reads none of them; they travel with the
// data for the artists' shaders. The renderer has no material assets, so the materials are named.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace tr {

class SettingMaterial : public plat::Component {
 public:
  plat::Vec4 offset{0, 0, 0, 0};
  float brightness = 2.78f;
  float distance = 100;
  std::vector<std::string> materials;

  template <class V>
  void fields(V& v) {
    v("offset", offset);
    v("brightness", brightness);
    v("distance", distance);
    v("materials", materials);
  }
};

}  // namespace tr
