/*
 * Hides every model before activating the chosen one, so a changed choice never leaves two
 * visible; an empty list shows none.
 */
#include "frontend/title_character.h"

#include "frontend/chosen_character.h"

namespace tr {

void TitleCharacter::onEnable() {
  for (const auto& model : players)
    if (model) model->setActive(false);
  const int chosen = LoadChosenCharacter(static_cast<int>(players.size()));
  if (chosen < static_cast<int>(players.size()) && players[chosen])
    players[chosen]->setActive(true);
}

}  // namespace tr
