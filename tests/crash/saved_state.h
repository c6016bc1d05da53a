#pragma once
// The states the preferences writer saves, one after another: state n holds exactly
// "Coin" = n and "Player_1" = playerText(n). The text is long (a file of several kilobytes), so
// that a torn or half-written file could not pass for a state.

#include <optional>
#include <string>
#include <variant>

#include "platform/prefs/preferences.h"

namespace crash_test {

inline std::string playerText(int n) {
  const std::string piece = "runner-" + std::to_string(n) + ";";
  std::string text;
  while (text.size() < 8000)
    text += piece;
  return text;
}

// The state `values` holds, or nothing when they are not exactly one complete state.
inline std::optional<int> stateOf(const plat::PreferenceValues& values) {
  if (values.size() != 2) return std::nullopt;
  const auto coin = values.find("Coin");
  const auto player = values.find("Player_1");
  if (coin == values.end() || player == values.end()) return std::nullopt;
  const int* n = std::get_if<int>(&coin->second);
  const std::string* text = std::get_if<std::string>(&player->second);
  if (!n || !text || *text != playerText(*n)) return std::nullopt;
  return *n;
}

}  // namespace crash_test
