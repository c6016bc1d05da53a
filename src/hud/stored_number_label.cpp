#include "hud/stored_number_label.h"

#include "run/game_data.h"

namespace tr {

void StoredNumberLabel::update() {
  if (!text) return;
  const int value = number == StoredNumber::Coins ? GameData::LoadCoin() : GameData::LoadScore();
  if (shown == value) return;
  shown = value;
  text->text = prefix + std::to_string(value) + suffix;
}

}  // namespace tr
