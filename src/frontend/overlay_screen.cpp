/*
 * Finds an overlay by its object's name; a missing object and one without the component both give
 * the warning and false.
 */
#include "frontend/overlay_screen.h"

#include "platform/core/engine.h"

namespace tr {

bool OverlayScreen::OpenNamed(const std::string& name) {
  plat::Object* object = plat::engine().scene().findByName(name);
  OverlayScreen* overlay = object ? object->getComponent<OverlayScreen>() : nullptr;
  if (!overlay) {
    plat::engine().log().warning("no overlay screen named " + name);
    return false;
  }
  overlay->Open();
  return true;
}

}  // namespace tr
