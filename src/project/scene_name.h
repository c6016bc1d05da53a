#pragma once
// The platform scenes of the build. The game's screens all live in this one scene.

#include <array>
#include <string_view>

namespace tr {

struct SceneName {
  static constexpr std::string_view Home = "Home";

  static constexpr std::array<std::string_view, 1> names{Home};

  SceneName() = delete;
};

}  // namespace tr
