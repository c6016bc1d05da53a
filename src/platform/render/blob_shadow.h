#pragma once
// A soft-looking dark disc on the ground under its object: where a runner in the air will land,
// how high a coin floats. It lies flat at `groundHeight` (a hair above it, clear of the road's
// markings), `radius` wide while the object stands on the ground and shrinking as it rises, to
// `smallest` of that at `fadeHeight` and above; below the ground there is none. Only shadows
// within `reach` of the camera are drawn: farther away they are a pixel or two.

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/mesh.h"

namespace plat {

class BlobShadow : public Component {
 public:
  static constexpr float kLift = 0.02f;

  const Mesh* mesh = nullptr;  // a disc one unit across, lying in x-z
  float radius = 0.5f;
  float groundHeight = 0;
  float fadeHeight = 3;
  float smallest = 0.5f;
  float reach = 40;

  template <class V>
  void fields(V& v) {
    v("mesh", mesh);
    v("radius", radius);
    v("groundHeight", groundHeight);
    v("fadeHeight", fadeHeight);
    v("smallest", smallest);
    v("reach", reach);
  }

  template <class Check>
  void validate(Check& check) const {
    if (!(radius > 0)) check.fail("radius", "expected a radius above 0");
    if (!(fadeHeight > 0)) check.fail("fadeHeight", "expected a height above 0");
    if (!(smallest > 0 && smallest <= 1))
      check.fail("smallest", "expected a share above 0, at most 1");
    if (!(reach > 0)) check.fail("reach", "expected a distance above 0");
  }

  // How wide (across) the shadow of an object `height` above the ground is; 0 below the ground.
  float widthAt(float height) const {
    if (height < -kLift) return 0;
    const float rise = clamp01(height / fadeHeight);
    return 2 * radius * (1 - rise * (1 - smallest));
  }
};

}  // namespace plat
