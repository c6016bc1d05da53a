#pragma once
// One building pattern: for every roadside slot of a tile, the building kind standing there
// (kind k is the k-th building template, 0 leaves the slot empty).

#include <vector>

namespace tr {

struct SetBuilding {
  std::vector<int> stateBuilding_Left = std::vector<int>(8, 0);
  std::vector<int> stateBuilding_Right = std::vector<int>(8, 0);
  // The district whose streets it dresses (see PatternSystem::districtLength).
  int district = 0;

  template <class V>
  void fields(V& v) {
    v("stateBuilding_Left", stateBuilding_Left);
    v("stateBuilding_Right", stateBuilding_Right);
    v("district", district);
  }
};

}  // namespace tr
