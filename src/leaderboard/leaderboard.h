#pragma once
// What the interface shows of the leaderboard, and what it asks of it. The program sets the one
// it talks to (src/app's BoardLink, over the network); with none set the game has no board, and
// the result panel and the board screen say so.

#include <cstdint>
#include <string>
#include <vector>

namespace tr {

struct BoardPlace {
  int64_t rank = 0;
  std::string name;
  long long score = 0;
};

// The board screen's content: the top of the all-time board and the player's own place.
struct BoardListing {
  enum class State { Loading, Ready, Unreachable, Refused } state = State::Loading;
  std::vector<BoardPlace> top;
  std::vector<BoardPlace> mine;  // the player's own entry, when the board has one
  std::string problem;           // why the board refused the request (Refused)
};

class Leaderboard {
 public:
  virtual ~Leaderboard() = default;

  // The result panel's line about the run just ended ("Rank 12 on the board", "Sent later", ...);
  // empty when there is nothing to say.
  virtual std::string ResultLine() const = 0;
  // The board screen opened: asks the board for its top and the player's place again.
  virtual void RequestListing() = 0;
  virtual const BoardListing& Listing() const = 0;
  // The name the player's runs are ranked under.
  virtual std::string PlayerName() const = 0;

  // The board in use, or null.
  static Leaderboard* Current();
  static void SetCurrent(Leaderboard* board);
};

}  // namespace tr
