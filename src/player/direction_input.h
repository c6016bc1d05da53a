#pragma once
// The runner's command for one frame: a lane change, a jump (Up) or a roll / fast fall (Down).

#include <array>
#include <cstdint>

#include "platform/data/enum_names.h"

namespace tr {

enum class DirectionInput : int32_t { Null = 0, Left = 1, Right = 2, Up = 3, Down = 4 };

}  // namespace tr

template <>
struct plat::EnumNames<tr::DirectionInput> {
  static constexpr std::array<const char*, 5> names{"Null", "Left", "Right", "Up", "Down"};
};
