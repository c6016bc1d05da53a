#pragma once
// Authoring shape kept with the road data: a named group of item patterns. The generator does not
// read it.

#include <string>
#include <vector>

#include "world/set_item.h"

namespace tr {

struct LevelItem {
  std::string level = "Pattern";
  std::vector<SetItem> patternItem;

  template <class V>
  void fields(V& v) {
    v("level", level);
    v("patternItem", patternItem);
  }
};

}  // namespace tr
