#pragma once
// Draws a data-described mesh at its object's place. The tint multiplies the colours of the
// mesh's tinted parts: `color`, or, when a palette is given, one of its colours chosen for each
// copy by where it is first drawn (so a street of the same building kind comes in several
// colours, the same for the same seed). Drawn while enabled on an active object.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/mesh.h"

namespace plat {

class MeshRenderer : public Component {
 public:
  const Mesh* mesh = nullptr;
  Color color{1, 1, 1, 1};
  std::vector<Color> palette;

  template <class V>
  void fields(V& v) {
    v("mesh", mesh);
    v("color", color);
    v("palette", palette);
  }

  // The tint of this copy, drawn now at `worldPosition`.
  Color tint(Vec3 worldPosition);

 private:
  int paletteChoice_ = -1;  // chosen on the first draw
};

}  // namespace plat
