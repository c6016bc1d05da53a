#pragma once
// The body of a run offered to the leaderboard (POST /api/runs): the run token the board handed
// out for the session's road, the player's name, the game version, the preferences the session
// started with, its inputs as an input script stamped with their ticks, its length in ticks and
// the score the game showed.

#include <cstdint>
#include <string>

namespace app {

struct BoardSubmission {
  std::string token, name, version;
  std::string prefs;   // the preferences store's contents as the session started (a JSON object)
  std::string script;  // the session's inputs, one script line each
  int64_t ticks = 0;
  long long score = 0;
};

// The JSON body; preferences that are not a JSON object go as none.
std::string submissionBody(const BoardSubmission& run);

}  // namespace app
