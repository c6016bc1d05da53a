#pragma once
// The project's built-in object tags. The game also uses the tag "Item" (every item carries it),
// which is part of the project's tag set but not of this table.

#include <array>
#include <string_view>

namespace tr {

struct TagName {
  static constexpr std::string_view Untagged = "Untagged";
  static constexpr std::string_view Respawn = "Respawn";
  static constexpr std::string_view Finish = "Finish";
  static constexpr std::string_view EditorOnly = "EditorOnly";
  static constexpr std::string_view MainCamera = "MainCamera";
  static constexpr std::string_view Player = "Player";
  static constexpr std::string_view GameController = "GameController";

  static constexpr std::array<std::string_view, 7> names{
      Untagged, Respawn, Finish, EditorOnly, MainCamera, Player, GameController};

  TagName() = delete;
};

}  // namespace tr
