#pragma once
// Every building copy carries a Building: its kind and whether it stands on a tile. Both are
// run-time state that the world generator keeps; the designer sets nothing here.

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace tr {

class Building : public plat::Component {
 public:
  bool buildingActive = false;
  int buildIndex = 0;  // the copy's kind minus one

  // The copy that started last.
  static inline plat::Handle<Building> instance;

  void start() override;

  // Takes the copy off its tile where it stands: no longer active, no parent.
  void Reset();

  template <class V>
  void fields(V&) {}
};

}  // namespace tr
