#pragma once
// Authoring shape kept with the road data; the generator does not read it.

#include <vector>

namespace tr {

struct SetBuildingAmount {
  std::vector<int> stateBuilding_Left = std::vector<int>(4, 0);
  std::vector<int> stateBuilding_Right = std::vector<int>(4, 0);

  template <class V>
  void fields(V& v) {
    v("stateBuilding_Left", stateBuilding_Left);
    v("stateBuilding_Right", stateBuilding_Right);
  }
};

}  // namespace tr
