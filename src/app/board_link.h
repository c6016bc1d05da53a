#pragma once
// The game's side of the leaderboard for one session (a launch of the game). The board re-plays
// a session from the engine's start on the seed of the run token it handed out, and ranks it when
// it plays exactly one run; so:
// - a session starts on the seed of the spare token a former session fetched (spareSeed()), and
//   fetches the next spare in the background (begin());
// - a daily run needs a daily token: begin() asks for today's, which comes with the day's seed
//   (the daily road seeds itself with that day whatever the session started on);
// - when the result of the session's first run shows, the run (the inputs with their ticks so
//   far, the starting preferences, the score) goes to the board through the outbox, once the
//   token is older than the session's game time, as the board asks;
// - the result panel's line follows the answer; the board screen's listing is fetched on demand.
// Nothing here waits for the network: answers are taken in afterTick(), on the game's thread.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/board_keeping.h"
#include "app/board_outbox.h"
#include "app/cli.h"
#include "app/run_summary.h"
#include "leaderboard/leaderboard.h"
#include "platform/net/http_client.h"

namespace app {

class BoardLink : public tr::Leaderboard {
 public:
  using Clock = std::function<int64_t()>;  // wall time, ms since 1970

  // `folder` keeps board.json (the name and the spare token) and board-outbox.json (the runs
  // waiting to be sent). Sets itself as the game's current leaderboard.
  BoardLink(std::unique_ptr<plat::HttpClient> client, const std::filesystem::path& folder,
            Clock clock = systemClock());
  // A run still held back goes into the outbox file, for the next launch to send.
  ~BoardLink() override;
  BoardLink(const BoardLink&) = delete;
  BoardLink& operator=(const BoardLink&) = delete;

  // The seed the session must start on to be ranked, when there is a spare token.
  std::optional<uint64_t> spareSeed() const;
  // The session starts, with these preferences, on ticks of `tick` seconds: asks for the next
  // spare token and today's daily token, and sends the runs earlier sessions left waiting.
  void begin(std::string startingPrefs, double tick);
  // After each tick (`ticks` run so far, the session's inputs as script lines): offers the run
  // whose result showed in this tick, then polls.
  void afterTick(const RunSummary& summary, const std::string& script, int64_t ticks);
  // Takes the answers that came in and sends a held run when its time has come.
  void poll();
  // The session ends: waits up to `seconds` for the answers on their way; a run still too young
  // to be sent is then "Sent later" (the outbox keeps it when the link goes).
  void finish(double seconds);

  std::string ResultLine() const override { return resultLine_; }
  void RequestListing() override;
  const tr::BoardListing& Listing() const override { return listing_; }
  std::string PlayerName() const override { return keeping_.name(); }

  static Clock systemClock();

 private:
  struct Held {
    std::string body;
    int64_t notBeforeMs = 0;
  };
  void askForToken(bool daily);
  void offerRun(const RunSummary& summary, const std::string& script, int64_t ticks);
  // The token a run of `day` (none: not a daily run) is offered with.
  std::optional<RunToken> tokenFor(std::optional<int> day) const;
  void sendHeldWhenDue();
  void answered(const std::string& submission, const plat::HttpAnswer& answer);
  void listed(const plat::HttpAnswer& answer);

  std::unique_ptr<plat::HttpClient> client_;
  BoardKeeping keeping_;
  BoardOutbox outbox_;
  Clock clock_;
  std::string startingPrefs_;
  double tick_ = 1.0 / 60.0;
  std::optional<RunToken> sessionToken_;  // the spare this session started on
  std::optional<RunToken> dailyToken_;
  bool resultWasShown_ = false;
  std::string offered_;  // the body of this session's run, once offered
  std::optional<Held> held_;
  std::string resultLine_;
  tr::BoardListing listing_;
  bool listingPending_ = false;
};

// The options a session runs on: those given, on the spare token's seed when `board` (or null)
// has one.
Options withBoardSeed(const Options& given, const BoardLink* board);

}  // namespace app
