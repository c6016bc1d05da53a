#include "frontend/chosen_character.h"

#include <string>

#include "platform/core/engine.h"
#include "run/game_data.h"

namespace tr {

namespace {

constexpr const char* kSelectPlayerKey = "SelectPlayer";

}  // namespace

int LoadChosenCharacter(int characterCount) {
  const int stored = GameData::LoadSelectPlayer();
  if (stored >= 0 && stored < characterCount) return stored;
  plat::engine().log().warning("SelectPlayer " + std::to_string(stored) +
                               " names no character; showing character 0");
  return 0;
}

void SaveChosenCharacter(int index) {
  plat::engine().prefs().setInt(kSelectPlayerKey, index);
}

}  // namespace tr
