/*
 * Reads the chosen figure from its store on every update and compares it with the one last
 * written, so the label follows changes without being told of them.
 */
#include "hud/stored_number_label.h"

#include "meta/daily_run.h"
#include "meta/player_record.h"
#include "run/game_data.h"

namespace tr {

int StoredNumberValue(StoredNumber number) {
  switch (number) {
    case StoredNumber::Coins:
      return GameData::LoadCoin();
    case StoredNumber::BestScore:
      return GameData::LoadScore();
    case StoredNumber::TotalDistance:
      return PlayerRecord::TotalDistance();
    case StoredNumber::Runs:
      return PlayerRecord::Runs();
    case StoredNumber::CoinsEarned:
      return PlayerRecord::CoinsEarned();
    case StoredNumber::BestDaily:
      return PlayerRecord::BestDaily();
    case StoredNumber::MissionsDone:
      return PlayerRecord::MissionsDone();
    case StoredNumber::LongestStreak:
      return PlayerRecord::LongestStreak();
    case StoredNumber::DailyStreak:
      return DailyRun::Streak();
  }
  // Reached just by a value outside the enum; every named kind returns above.
  return 0;
}

void StoredNumberLabel::update() {
  if (!text) return;
  const int value = StoredNumberValue(number);
  // An empty `shown` equals no number, so the first update after enabling always writes, even for
  // 0.
  if (shown == value) return;
  shown = value;
  text->text = prefix + std::to_string(value) + suffix;
}

}  // namespace tr
