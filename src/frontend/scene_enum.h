#pragma once
// The screens of the game, all living in the one loaded scene.

#include <array>

#include "platform/data/enum_names.h"

namespace tr {

enum class SceneEnum {
  None = 0,  // no screen: loading it hides every screen
  Splash = 1,
  Title = 2,
  Shop = 3,
  Game = 4,
};

}  // namespace tr

template <>
struct plat::EnumNames<tr::SceneEnum> {
  static constexpr std::array<const char*, 5> names{"None", "Splash", "Title", "Shop", "Game"};
};
