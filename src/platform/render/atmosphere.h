#pragma once
// The sky and the fog: a vertical gradient from the horizon to the zenith behind everything, and
// a linear fog between two distances from the camera that blends into the horizon colour. Fog is
// drawn while the scene's fog switch (engine().render().fog) is on. The first enabled atmosphere
// in the scene is used; without any, these defaults.

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace plat {

class Atmosphere : public Component {
 public:
  Color skyZenith{0.26f, 0.5f, 0.86f, 1};
  Color skyHorizon{0.78f, 0.88f, 0.96f, 1};
  Color ground{0.5f, 0.55f, 0.6f, 1};  // below the horizon
  float fogStart = 40;
  float fogEnd = 120;

  template <class V>
  void fields(V& v) {
    v("skyZenith", skyZenith);
    v("skyHorizon", skyHorizon);
    v("ground", ground);
    v("fogStart", fogStart);
    v("fogEnd", fogEnd);
  }
  template <class Check>
  void validate(Check& check) const {
    if (!(fogStart >= 0)) check.fail("fogStart", "expected a distance of 0 or more");
    if (!(fogEnd > fogStart)) check.fail("fogEnd", "expected a distance beyond fogStart");
  }
};

}  // namespace plat
