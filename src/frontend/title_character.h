#pragma once
// Shows the chosen character on the title screen: one display model per character, in the shop's
// order; every time the title screen is shown only the chosen one is active.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/object.h"

namespace tr {

class TitleCharacter : public plat::Component {
 public:
  std::vector<plat::Handle<plat::Object>> players;

  void onEnable() override;

  template <class V>
  void fields(V& v) {
    v("players", players);
  }
};

}  // namespace tr
