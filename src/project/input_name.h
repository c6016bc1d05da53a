/*
 * Gives the input axis names as compile-time constants, with a table that lists them by configured
 * position. The type only groups them: its constructor is deleted, so no instance is made.
 */
#pragma once
// The project's input axes, in the order they are configured (two axes may share a name).

#include <array>
#include <string_view>

namespace tr {

struct InputName {
  static constexpr std::string_view Horizontal = "Horizontal";
  static constexpr std::string_view Vertical = "Vertical";
  static constexpr std::string_view Fire1 = "Fire1";
  static constexpr std::string_view Fire2 = "Fire2";
  static constexpr std::string_view Fire3 = "Fire3";
  static constexpr std::string_view Jump = "Jump";
  static constexpr std::string_view MouseX = "Mouse X";
  static constexpr std::string_view MouseY = "Mouse Y";
  static constexpr std::string_view MouseScrollWheel = "Mouse ScrollWheel";
  static constexpr std::string_view Submit = "Submit";
  static constexpr std::string_view Cancel = "Cancel";

  // Positions are unique but names are not: "Horizontal" is at 0 and 9, "Submit" at 15 and 16, so
  // a search from the front finds only the first.
  static constexpr std::array<std::string_view, 18> names{
      Horizontal, Vertical, Fire1, Fire2, Fire3, Jump, MouseX, MouseY, MouseScrollWheel,
      Horizontal, Vertical, Fire1, Fire2, Fire3, Jump, Submit, Submit, Cancel};

  InputName() = delete;
};

}  // namespace tr
