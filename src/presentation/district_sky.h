#pragma once
// The sky and the ground of the district the runner is in: the colours of the scene's atmosphere
// (on the same object) move toward the look of the district of the tile under the runner, taking
// blendSeconds for the whole way, so that a new district's sky comes in without a jump.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace tr {

struct DistrictLook {
  plat::Color skyZenith{0.26f, 0.5f, 0.86f, 1};
  plat::Color skyHorizon{0.78f, 0.88f, 0.96f, 1};  // the fog's colour too
  plat::Color ground{0.5f, 0.55f, 0.6f, 1};

  template <class V>
  void fields(V& v) {
    v("skyZenith", skyZenith);
    v("skyHorizon", skyHorizon);
    v("ground", ground);
  }
};

class DistrictSky : public plat::Component {
 public:
  // By district; a district beyond the list takes the looks from the first again.
  std::vector<DistrictLook> looks;
  float blendSeconds = 3;

  void update() override;

  template <class V>
  void fields(V& v) {
    v("looks", looks);
    v("blendSeconds", blendSeconds);
  }
};

}  // namespace tr
