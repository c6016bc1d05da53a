#pragma once
// Authoring shape kept with the road data: names for the first building kinds. The generator does
// not read it.

#include <array>
#include <cstdint>

#include "platform/data/enum_names.h"

namespace tr {

enum class StateBuilding : int32_t { Build_1 = 0, Build_2 = 1, Build_3 = 2, Build_4 = 3, Null = 4 };

}  // namespace tr

template <>
struct plat::EnumNames<tr::StateBuilding> {
  static constexpr std::array<const char*, 5> names{"Build_1", "Build_2", "Build_3", "Build_4",
                                                    "Null"};
};
