#pragma once
// Sunlight: parallel rays along its object's forward axis, with a flat ambient share that lights
// the faces turned away. The first enabled light in the scene is used; without any, the sun comes
// from above, behind and to the right of the runner.

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace plat {

class DirectionalLight : public Component {
 public:
  Color color{1, 0.96f, 0.88f, 1};
  float intensity = 0.75f;
  Color ambient{0.45f, 0.47f, 0.55f, 1};

  template <class V>
  void fields(V& v) {
    v("color", color);
    v("intensity", intensity);
    v("ambient", ambient);
  }
};

}  // namespace plat
