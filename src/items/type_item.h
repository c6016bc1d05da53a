#pragma once
// What an item does when the runner meets it.

#include <array>
#include <cstdint>

#include "platform/data/enum_names.h"

namespace tr {

enum class TypeItem : int32_t {
  Null = 0,
  Coin = 1,
  Obstacle = 2,
  Obstacle_Roll = 3,
  ItemJump = 4,
  ItemSprint = 5,
  ItemMagnet = 6,
  ItemMultiply = 7,
  Moving_Obstacle = 8,
};

}  // namespace tr

template <>
struct plat::EnumNames<tr::TypeItem> {
  static constexpr std::array<const char*, 9> names{
      "Null",       "Coin",       "Obstacle",     "Obstacle_Roll",  "ItemJump",
      "ItemSprint", "ItemMagnet", "ItemMultiply", "Moving_Obstacle"};
};
