#pragma once
// The result panel's line about the leaderboard: what became of the run just ended ("Rank 12 on
// the board", "Sent later", the refusal's reason); empty when no board is set.

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/text_label.h"

namespace tr {

class BoardResultLine : public plat::Component {
 public:
  plat::Handle<plat::TextLabel> text;

  void update() override;

  template <class V>
  void fields(V& v) {
    v("text", text);
  }
};

}  // namespace tr
