/*
 * Takes a session's first run to the leaderboard and brings the answer back as the result line.
 * begin() asks for tokens, afterTick() notices the result, offerRun() fixes the submission in
 * held_, sendHeldWhenDue() passes it to the outbox once the token is old enough, and answered()
 * words the reply. Replies come in through poll(), so it or afterTick() has to be called
 * regularly. sessionToken_ stays as it was at the start, while the spare in keeping_ is replaced
 * for the next launch.
 */
#include "app/board_link.h"

#include <cctype>
#include <chrono>
#include <cmath>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/board_submission.h"
#include "app/game_version.h"
#include "meta/run_progress.h"
#include "platform/support/log.h"

namespace app {

namespace {

using Json = nlohmann::json;

// The board re-plays every run on ticks of 1/60 s.
constexpr double kBoardTick = 1.0 / 60.0;
// Sent this long after the token's age covers the session's game time, for the clocks' rounding.
constexpr int64_t kAgeMarginMs = 250;
// The longest refusal reason the result panel shows whole; a longer one is cut at a word.
constexpr size_t kReasonLength = 32;

const char* const kSending = "Sending to the board...";
const char* const kSentLater = "Sent later";
const char* const kNoToken = "Not ranked: no board token yet";
const char* const kNotFirst = "Only a launch's first run is ranked";
const char* const kOtherTick = "Not ranked: the board plays 60 ticks a second";

std::string shortReason(const std::string& body) {
  const Json refusal = Json::parse(body, nullptr, false);
  // A body that is not JSON, or has no error text, reads as "refused".
  std::string reason = refusal.is_object() && refusal.value("error", Json()).is_string()
                           ? refusal["error"].get<std::string>()
                           : "refused";
  if (reason.size() <= kReasonLength) return reason;
  // Three characters are set aside for the dots. A 40-character reason whose last space within
  // reach is at 25 becomes 25 + 3 = 28 characters; with no space it is cut at 29, giving exactly
  // 32.
  const size_t cut = reason.rfind(' ', kReasonLength - 3);
  return reason.substr(0, cut == std::string::npos ? kReasonLength - 3 : cut) + "...";
}

std::string rankLine(const std::string& body) {
  const Json accepted = Json::parse(body, nullptr, false);
  // Without a whole-number rank the run is still reported as accepted, only without its place.
  if (!accepted.is_object() || !accepted.value("rank", Json()).is_number_integer()) return "Ranked";
  const bool daily = accepted.value("board", std::string()).starts_with("daily/");
  return "Rank " + std::to_string(accepted["rank"].get<int64_t>()) +
         (daily ? " on today's board" : " on the board");
}

// Kept for a later try: no answer, too many requests, the service's own failure.
bool sentLater(const plat::HttpAnswer& answer) {
  return !answer.reached() || answer.status == 429 || answer.status >= 500;
}

std::string percentEncoded(const std::string& text) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string encoded;
  // Unsigned, so that bytes above 127 stay valid for isalnum() and as indexes into kHex. A space,
  // 0x20, becomes %20, so "Runner 3fa9c1" is sent as "Runner%203fa9c1".
  for (const unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      encoded += static_cast<char>(c);
    } else {
      encoded += '%';
      encoded += kHex[c >> 4];
      encoded += kHex[c & 15];
    }
  }
  return encoded;
}

std::vector<tr::BoardPlace> placesOf(const Json& list) {
  std::vector<tr::BoardPlace> places;
  if (!list.is_array()) return places;
  for (const Json& entry : list) {
    // An entry with a missing or mistyped field is left out, and the rest of the list still
    // counts.
    if (!entry.is_object() || !entry.value("rank", Json()).is_number_integer() ||
        !entry.value("name", Json()).is_string() ||
        !entry.value("score", Json()).is_number_integer())
      continue;
    places.push_back({entry["rank"], entry["name"], entry["score"]});
  }
  return places;
}

}  // namespace

Options withBoardSeed(const Options& given, const BoardLink* board) {
  Options options = given;
  if (board && board->spareSeed()) options.seed = *board->spareSeed();
  return options;
}

// Wall time rather than a steady clock, because a token's time of receipt is saved and compared
// again in a later launch.
BoardLink::Clock BoardLink::systemClock() {
  return [] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
  };
}

// The initialisers rely on the order of the members: the outbox needs client_, and sessionToken_
// copies the spare that keeping_ has just read. It is a copy because begin() may replace the spare
// while this session still runs on the old seed.
BoardLink::BoardLink(std::unique_ptr<plat::HttpClient> client, const std::filesystem::path& folder,
                     Clock clock)
    : client_(std::move(client)),
      keeping_(folder / "board.json"),
      outbox_(folder / "board-outbox.json", *client_,
              [this](const std::string& submission, const plat::HttpAnswer& answer) {
                answered(submission, answer);
              }),
      clock_(std::move(clock)),
      sessionToken_(keeping_.spare()) {
  tr::Leaderboard::SetCurrent(this);
}

BoardLink::~BoardLink() {
  // keep() only writes the run to the file; add() would also start sending it.
  if (held_) outbox_.keep(held_->body);
  // A link created later may have taken the place, and must not be removed by this one.
  if (tr::Leaderboard::Current() == this) tr::Leaderboard::SetCurrent(nullptr);
}

std::optional<uint64_t> BoardLink::spareSeed() const {
  if (!sessionToken_) return std::nullopt;
  return sessionToken_->seed;
}

void BoardLink::begin(std::string startingPrefs, double tick) {
  startingPrefs_ = std::move(startingPrefs);
  tick_ = tick;
  askForToken(false);
  askForToken(true);
  outbox_.offer();
}

void BoardLink::askForToken(bool daily) {
  client_->send(
      {plat::HttpRequest::Method::Post, "/api/runs/start", daily ? R"({"board":"daily"})" : "{}"},
      [this, daily](const plat::HttpAnswer& answer) {
        // A failed request leaves the tokens as they were, so an unused spare remains for the next
        // launch.
        if (answer.status != 200) return;
        std::optional<RunToken> token = runTokenFromAnswer(answer.body, clock_());
        // A daily request must bring a token with a day and an ordinary one a token without, or
        // the token would land in the wrong place.
        if (!token || token->day.has_value() != daily) return;
        if (daily)
          dailyToken_ = std::move(token);
        else
          keeping_.setSpare(std::move(token));
      });
}

void BoardLink::afterTick(const RunSummary& summary, const std::string& script, int64_t ticks) {
  const tr::RunProgress* progress = tr::RunProgress::instance.get();
  const bool resultShown = progress && progress->Tally().finished;
  // Only the change from hidden to shown offers the run; the result stays up for many ticks.
  if (resultShown && !resultWasShown_) offerRun(summary, script, ticks);
  resultWasShown_ = resultShown;
  poll();
}

void BoardLink::poll() {
  client_->deliver();
  sendHeldWhenDue();
}

std::optional<RunToken> BoardLink::tokenFor(std::optional<int> day) const {
  if (!day) return sessionToken_;
  // The days must match: a token for day 20000 does not serve a run of day 20001, as when midnight
  // passes during the session.
  if (dailyToken_ && dailyToken_->day == day) return dailyToken_;
  return std::nullopt;
}

void BoardLink::offerRun(const RunSummary& summary, const std::string& script, int64_t ticks) {
  // offered_ is never cleared, so at most one run is offered in a session, even if its sending
  // fails.
  if (!offered_.empty() || summary.runs() != 1) {
    resultLine_ = kNotFirst;
    return;
  }
  // Compared with a tolerance, as the tick is a floating-point number.
  if (std::abs(tick_ - kBoardTick) > 1e-12) {
    resultLine_ = kOtherTick;
    return;
  }
  const std::optional<RunToken> token = tokenFor(tr::RunProgress::instance->RunDay());
  if (!token) {
    resultLine_ = kNoToken;
    return;
  }
  // The text is kept after sending too, because answered() recognises this session's run by
  // comparing it.
  offered_ = submissionBody({token->token, keeping_.name(), kGameVersion, startingPrefs_, script,
                             ticks, summary.score()});
  // The token goes with this run only: a later launch must not start on it again.
  if (keeping_.spare() && keeping_.spare()->token == token->token) keeping_.setSpare(std::nullopt);
  // Rounded up to a whole millisecond. 100 ticks of 1/60 s make 1667 ms, so with a token received
  // at 10000 the run is held until 10000 + 1667 + 250 = 11917.
  const auto gameTimeMs =
      static_cast<int64_t>(std::ceil(static_cast<double>(ticks) * tick_ * 1000));
  held_ = Held{offered_, token->receivedAtMs + gameTimeMs + kAgeMarginMs};
  resultLine_ = kSending;
}

void BoardLink::sendHeldWhenDue() {
  if (!held_ || clock_() < held_->notBeforeMs) return;
  outbox_.add(std::move(held_->body));
  held_.reset();
}

void BoardLink::answered(const std::string& submission, const plat::HttpAnswer& answer) {
  if (!answer.reached())
    plat::log().info("board: a run waits in the outbox (" + answer.error + ")");
  // The outbox also reports runs left from earlier sessions; those must not change this session's
  // line.
  if (submission != offered_) return;
  if (answer.status / 100 == 2)
    resultLine_ = rankLine(answer.body);
  else if (sentLater(answer))
    resultLine_ = kSentLater;
  else
    resultLine_ = "Not ranked: " + shortReason(answer.body);
}

void BoardLink::RequestListing() {
  if (listingPending_) return;
  listingPending_ = true;
  // Emptied before the request, since listed() appends to `mine` and would otherwise repeat the
  // former rows.
  listing_ = {};
  client_->send({plat::HttpRequest::Method::Get,
                 "/api/boards/all?limit=10&around=" + percentEncoded(keeping_.name()), ""},
                [this](const plat::HttpAnswer& answer) { listed(answer); });
}

void BoardLink::listed(const plat::HttpAnswer& answer) {
  listingPending_ = false;
  const Json board = Json::parse(answer.body, nullptr, false);
  // A 200 whose body is not an object counts as Refused, with "refused" as the problem.
  if (answer.status != 200 || !board.is_object()) {
    listing_.state =
        sentLater(answer) ? tr::BoardListing::State::Unreachable : tr::BoardListing::State::Refused;
    listing_.problem = answer.reached() ? shortReason(answer.body) : answer.error;
    return;
  }
  listing_.state = tr::BoardListing::State::Ready;
  listing_.top = placesOf(board.value("top", Json()));
  // The answer around the player can hold neighbours as well, so only rows under the player's own
  // name are taken.
  for (const tr::BoardPlace& place : placesOf(board.value("around", Json())))
    if (place.name == keeping_.name()) listing_.mine.push_back(place);
}

// Polls at least once, even with 0 seconds. A held run that falls due during the wait is still
// sent, but the loop does not wait for one when no request is pending.
void BoardLink::finish(double seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    poll();
    if (client_->pending() == 0 || std::chrono::steady_clock::now() >= until) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // Still too young for the board: it waits in the outbox for the next launch.
  if (held_) resultLine_ = kSentLater;
}

}  // namespace app
