#pragma once
// A screen laid over the current one (settings, the player's record): its object is shown by Open
// and hidden by Close. Its full-screen backdrop takes every press meant for the screen below.

#include <string>

#include "platform/core/component.h"
#include "platform/core/component_type.h"
#include "platform/core/object.h"

namespace tr {

class OverlayScreen : public plat::Component {
 public:
  void Open() { object().setActive(true); }
  void Close() { object().setActive(false); }
  // Opens the overlay on the scene object `name`, for buttons of scene files that cannot refer
  // to it (the play screen's). Returns whether there was one; a missing one is logged.
  static bool OpenNamed(const std::string& name);

  static void methods(plat::MethodTable<OverlayScreen>& m) {
    m.add("Open", &OverlayScreen::Open);
    m.add("Close", &OverlayScreen::Close);
  }

  template <class V>
  void fields(V&) {}
};

}  // namespace tr
