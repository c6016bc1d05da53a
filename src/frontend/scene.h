#pragma once
// One screen entry of the scene manager: the objects that are active, and the interface panel
// groups that are visible and take the pointer, only while that screen is shown.

#include <vector>

#include "frontend/scene_enum.h"
#include "platform/core/handle.h"
#include "platform/core/object.h"
#include "platform/ui/panel_group.h"

namespace tr {

struct Scene {
  SceneEnum scene = SceneEnum::None;
  std::vector<plat::Handle<plat::Object>> objs;
  std::vector<plat::Handle<plat::PanelGroup>> canvas;

  template <class V>
  void fields(V& v) {
    v("scene", scene);
    v("objs", objs);
    v("canvas", canvas);
  }
};

}  // namespace tr
