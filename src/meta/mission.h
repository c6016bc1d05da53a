#pragma once
// One mission: what to do, how much of it, whether within one run or over several, and the
// coins it pays once done.

#include <string>

#include "items/type_item.h"
#include "meta/mission_kind.h"
#include "platform/data/field_reader.h"

namespace tr {

struct Mission {
  MissionKind kind = MissionKind::Coins;
  int target = 1;
  int reward = 0;
  // Progress counts within one run (and starts again with the next), or adds up over runs.
  bool inOneRun = true;
  // For PowerUps: the power-up that counts; Null counts any.
  TypeItem item = TypeItem::Null;

  template <class V>
  void fields(V& v) {
    v("kind", kind);
    v("target", target);
    v("reward", reward);
    v("inOneRun", inOneRun);
    v("item", item);
  }

  void validate(plat::DataCheck& check) const;

  // "Jump 20 times in one run", as the screens show it.
  std::string Text() const;
};

}  // namespace tr
