#pragma once
// The body of a run submission, read and checked before anything is re-played or stored:
//
//   {"token": "…", "name": "Ada", "version": "…", "prefs": {"Coin": 120, …},
//    "script": "0 key D down\n…", "ticks": 5400, "score": 1234}
//
// `prefs` are the preferences the run started with (balance, chosen character, …), `script` the
// run's inputs in the input script format, `ticks` the session's length in ticks of 1/60 s and
// `score` the score the game showed.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/input_script.h"
#include "platform/prefs/preferences.h"

namespace board {

struct SubmissionLimits {
  size_t maxScriptBytes = 512 * 1024;
  size_t maxPrefsKeys = 256;
  int64_t maxTicks = 20 * 60 * 60;
};

struct RunSubmission {
  std::string token, name, version;
  plat::PreferenceValues prefs;
  std::vector<app::ScriptLine> script;
  int64_t ticks = 0;
  int64_t score = 0;
};

struct SubmissionProblem {
  std::string reason;
};

// A player's name: 1 to 16 printable ASCII characters, not starting or ending with a space.
bool validPlayerName(std::string_view name);

std::variant<RunSubmission, SubmissionProblem> parseRunSubmission(std::string_view body,
                                                                  const SubmissionLimits& limits);

}  // namespace board
