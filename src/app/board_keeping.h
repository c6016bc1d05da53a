#pragma once
// What the game keeps for the leaderboard between launches, in one small file (board.json beside
// the preferences): the name the player's runs are ranked under, made up on first use, and the
// spare run token, fetched in one session for the next one, since the board re-plays a session
// from its start on the token's seed and the seed must be known before the session starts.
//
//   {"name": "Runner 3fa9c1", "spare": {"token": "…", "seed": 12345, "received": 1700000000000}}

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace app {

struct RunToken {
  std::string token;
  uint64_t seed = 0;
  int64_t receivedAtMs = 0;  // when the game got it (wall clock, ms since 1970)
  std::optional<int> day;    // the daily road's day (days since 1970-01-01), for a daily token
};

// The token in the board's answer to POST /api/runs/start, or none when the body is not one.
std::optional<RunToken> runTokenFromAnswer(const std::string& body, int64_t receivedAtMs);

class BoardKeeping {
 public:
  // Reads `file`; a missing one starts afresh with a new name, a damaged one is set aside as
  // FILE.corrupt (with a warning) and replaced.
  explicit BoardKeeping(std::filesystem::path file);

  const std::string& name() const { return name_; }
  const std::optional<RunToken>& spare() const { return spare_; }
  // Keeps `token` as the spare (none: no spare), in the file at once.
  void setSpare(std::optional<RunToken> token);

 private:
  void save() const;

  std::filesystem::path file_;
  std::string name_;
  std::optional<RunToken> spare_;
};

}  // namespace app
