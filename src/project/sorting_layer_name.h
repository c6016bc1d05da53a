#pragma once
// The project's sorting layers of 2D rendering.

#include <array>
#include <string_view>

namespace tr {

struct SortingLayerName {
  static constexpr std::string_view Default = "Default";

  static constexpr std::array<std::string_view, 1> names{Default};

  SortingLayerName() = delete;
};

}  // namespace tr
