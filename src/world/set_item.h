#pragma once
// One item pattern: for every slot of the five item lines of a tile, an entry (kind, height).
// The kind is matched by exact equality with the whole numbers 1, 2, ... (kind k is the k-th item
// template); 0, a fraction or a kind beyond the templates leaves the slot empty. The height is
// added to the slot's y, so that items can float above the road. The tier says in which stretch of
// a run the pattern is drawn (an index into the generator's tiers; ignored while it has none).

#include <vector>

#include "platform/core/math.h"

namespace tr {

struct SetItem {
  std::vector<plat::Vec2> itemType_Left = std::vector<plat::Vec2>(31, plat::Vec2(0));
  std::vector<plat::Vec2> itemType_SubLeft = std::vector<plat::Vec2>(31, plat::Vec2(0));
  std::vector<plat::Vec2> itemType_Middle = std::vector<plat::Vec2>(31, plat::Vec2(0));
  std::vector<plat::Vec2> itemType_SubRight = std::vector<plat::Vec2>(31, plat::Vec2(0));
  std::vector<plat::Vec2> itemType_Right = std::vector<plat::Vec2>(31, plat::Vec2(0));
  int tier = 0;

  template <class V>
  void fields(V& v) {
    v("itemType_Left", itemType_Left);
    v("itemType_SubLeft", itemType_SubLeft);
    v("itemType_Middle", itemType_Middle);
    v("itemType_SubRight", itemType_SubRight);
    v("itemType_Right", itemType_Right);
    v("tier", tier);
  }
};

// Whether a pattern entry names the item kind `kind` (exact equality with the whole number).
inline bool namesKind(plat::Vec2 entry, int kind) {
  return entry.x == static_cast<float>(kind);
}

}  // namespace tr
