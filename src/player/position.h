#pragma once
// The lane the runner is heading for. Lane centres: Left x = -1.8, Middle 0, Right 1.8.

#include <array>
#include <cstdint>

#include "platform/data/enum_names.h"

namespace tr {

enum class Position : int32_t { Middle = 0, Left = 1, Right = 2 };

}  // namespace tr

template <>
struct plat::EnumNames<tr::Position> {
  static constexpr std::array<const char*, 3> names{"Middle", "Left", "Right"};
};
