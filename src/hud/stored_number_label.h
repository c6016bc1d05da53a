#pragma once
// A label showing a number the game keeps between sessions (the coin balance, the best score, a
// figure of the player's record) between a fixed prefix and suffix: "Best 1234", "You have 560
// Coins". The text is written only when the number changes.

#include <array>
#include <optional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/data/enum_names.h"
#include "platform/ui/text_label.h"

namespace tr {

enum class StoredNumber {
  Coins,
  BestScore,
  TotalDistance,
  Runs,
  CoinsEarned,
  BestDaily,
  MissionsDone,
  LongestStreak,
  DailyStreak,
};

// The number as the store holds it now.
int StoredNumberValue(StoredNumber number);

class StoredNumberLabel : public plat::Component {
 public:
  plat::Handle<plat::TextLabel> text;
  StoredNumber number = StoredNumber::Coins;
  std::string prefix;
  std::string suffix;

  void onEnable() override { shown.reset(); }
  void update() override;

  template <class V>
  void fields(V& v) {
    v("text", text);
    v("number", number);
    v("prefix", prefix);
    v("suffix", suffix);
  }

 private:
  std::optional<int> shown;  // the number in the text
};

}  // namespace tr

template <>
struct plat::EnumNames<tr::StoredNumber> {
  static constexpr std::array<const char*, 9> names{
      "Coins",     "BestScore",    "TotalDistance", "Runs",       "CoinsEarned",
      "BestDaily", "MissionsDone", "LongestStreak", "DailyStreak"};
};
