/*
 * Reset clears the placement but keeps buildIndex, so the copy retains its kind.
 */
#include "world/building.h"

#include "platform/core/object.h"

namespace tr {

void Building::start() {
  instance = this;
}

void Building::Reset() {
  buildingActive = false;
  object().setParent(nullptr);
}

}  // namespace tr
