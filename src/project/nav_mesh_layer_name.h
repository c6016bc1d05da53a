#pragma once
// The project's navigation-mesh areas: none are configured.

#include <array>
#include <string_view>

namespace tr {

struct NavMeshLayerName {
  static constexpr std::array<std::string_view, 0> names{};

  NavMeshLayerName() = delete;
};

}  // namespace tr
