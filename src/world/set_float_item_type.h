#pragma once
// A count per kind: entry k - 1 for kind k.

#include <vector>

namespace tr {

struct SetFloatItemType {
  std::vector<int> item;
};

}  // namespace tr
