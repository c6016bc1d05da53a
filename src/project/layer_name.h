#pragma once
// The project's rendering and physics layers, indexed by layer number; empty text marks an
// unnamed layer.

#include <array>
#include <string_view>

namespace tr {

struct LayerName {
  static constexpr std::string_view Default = "Default";
  static constexpr std::string_view TransparentFX = "TransparentFX";
  static constexpr std::string_view IgnoreRaycast = "Ignore Raycast";

  static constexpr std::array<std::string_view, 32> names{
      Default, TransparentFX, IgnoreRaycast, "", "Water", "UI", "", "", "PostProcessing"};

  LayerName() = delete;
};

}  // namespace tr
