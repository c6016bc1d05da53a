#pragma once
// A run a person could have played on the shipped road, for the board's benchmarks: the privacy
// notice accepted and Play pressed a while after they show, then a key every 70 to 90 ticks,
// held 2 to 7 ticks, never in one rhythm. It passes the board's timing rules.

#include <cstdint>
#include <string>

namespace bench {

inline std::string humanLikeScript(int64_t ticks) {
  static const char* const kKeys[] = {"D", "A", "W", "A", "S", "D", "W", "D", "A", "W", "S"};
  std::string script = "200 click PrivacyContinueButton\n230 click PlayButton\n";
  int press = 0;
  for (int64_t at = 300; at + 10 < ticks; at += 70 + (press * 7) % 21, ++press) {
    const std::string key = kKeys[press % 11];
    const int64_t held = 2 + (press * 5) % 6;
    script += std::to_string(at) + " key " + key + " down\n" + std::to_string(at + held) + " key " +
              key + " up\n";
  }
  return script;
}

}  // namespace bench
