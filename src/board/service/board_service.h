#pragma once
// What the board answers, apart from HTTP: run tokens handed out, submissions verified by
// re-playing them and stored, boards read. Every answer is a status and a JSON body; refusals
// carry {"error": REASON}.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "board/run_replay.h"
#include "board/run_submission.h"
#include "board/storage/board_store.h"

namespace board {

struct Reply {
  int status = 200;
  std::string body;
};

struct BoardSettings {
  SubmissionLimits limits;
  ReplayBounds bounds;
  std::string version;  // the game version whose runs this board re-plays
};

struct BoardClock {
  std::function<int64_t()> nowMs;         // wall time, ms since 1970 (UTC)
  std::function<std::string()> newToken;  // an unguessable token
  std::function<uint64_t()> newSeed;      // a seed nobody can know before asking
};

// The system clock and random device.
BoardClock systemClock();

class BoardService {
 public:
  BoardService(BoardStore& store, RunReplayer& replayer, BoardSettings settings, BoardClock clock);

  // POST /api/runs/start: {"board": "daily"} for the day's road, anything else (or no body) for
  // a road of its own. Answers {"token", "seed", "board"}.
  Reply start(std::string_view body);
  // POST /api/runs: 201 {"score", "rank", "board"} or 400/422 {"error"}.
  Reply submit(std::string_view body);
  // GET /api/boards/all, /daily/DAY, /week/WEEK: `board` is "all", "daily/DAY" or "week/WEEK";
  // `limit` the number of entries (1 to 100), `around` a name or empty.
  Reply read(std::string_view board, std::string_view limit, std::string_view around);

 private:
  Reply verify(const RunSubmission& run, const RunToken& token, int64_t nowMs);

  BoardStore& store_;
  RunReplayer& replayer_;
  BoardSettings settings_;
  BoardClock clock_;
};

}  // namespace board
