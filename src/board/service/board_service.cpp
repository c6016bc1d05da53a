/*
 * Hands out run tokens, judges submitted runs and reads the boards. A start stores a token with
 * its seed, time and day; a submission must name that token, spends it, and is stored only after
 * its version, elapsed time, re-play, score and timing have passed. The store links the calls,
 * while the clock supplies the time, the token texts and the seeds of runs that are not daily.
 * Refusals leave as a Reply too, with a status and a JSON reason.
 */
#include "board/service/board_service.h"

#include <charconv>
#include <cmath>
#include <mutex>
#include <random>

#include <nlohmann/json.hpp>

#include "board/human_timing.h"
#include "board/service/calendar.h"
#include "run/daily_seed.h"

namespace board {

namespace {

using Json = nlohmann::json;

constexpr int kAroundSpan = 5;

Reply refuse(int status, const std::string& reason) {
  // Reasons may quote the body: bytes that are no UTF-8 are replaced, never thrown on.
  return {status, Json{{"error", reason}}.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

Json entriesJson(const std::vector<BoardEntry>& entries) {
  Json list = Json::array();
  for (const BoardEntry& e : entries)
    list.push_back({{"rank", e.rank}, {"name", e.name}, {"score", e.score}});
  return list;
}

// "all", "daily/DAY" or "week/WEEK" as a view; nothing for anything else.
std::optional<BoardView> viewOf(std::string_view board) {
  if (board == "all") return BoardView{};
  // rfind from position 0 tests the prefix only. A known prefix with an invalid day or week falls
  // through to nothing, which read answers with 404.
  if (board.rfind("daily/", 0) == 0 && validDay(board.substr(6)))
    return BoardView{BoardView::Kind::Daily, std::string(board.substr(6))};
  if (board.rfind("week/", 0) == 0 && validWeek(board.substr(5)))
    return BoardView{BoardView::Kind::Week, std::string(board.substr(5))};
  return std::nullopt;
}

// These names have to stay ones that viewOf accepts, since a client can ask for the board by them.
std::string boardName(const RunToken& token) {
  return token.day.empty() ? "all" : "daily/" + token.day;
}

std::string randomHex(std::random_device& device, int words) {
  std::string text;
  for (int i = 0; i < words; ++i) {
    // Eight hex digits and the terminator. Zero padding keeps the length fixed: four words give 32
    // characters.
    char part[9];
    std::snprintf(part, sizeof part, "%08x", device());
    text += part;
  }
  return text;
}

}  // namespace

BoardClock systemClock() {
  // Both functions below share the device and its lock, which live on after this call. The lock is
  // needed because requests may draw at the same time.
  auto device = std::make_shared<std::random_device>();
  auto lock = std::make_shared<std::mutex>();
  return {[] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                .count();
          },
          [device, lock] {
            std::lock_guard<std::mutex> hold(*lock);
            return randomHex(*device, 4);
          },
          [device, lock]() -> uint64_t {
            std::lock_guard<std::mutex> hold(*lock);
            // The remainder is 0 to 2147483645, so the seed is 1 to 2147483646 and never zero.
            return (*device)() % 2147483646u + 1;
          }};
}

BoardService::BoardService(BoardStore& store, RunReplayer& replayer, BoardSettings settings,
                           BoardClock clock)
    : store_(store),
      replayer_(replayer),
      settings_(std::move(settings)),
      clock_(std::move(clock)) {}

Reply BoardService::start(std::string_view body) {
  // With exceptions off, a body that is no JSON, or an empty one, gives a value that is no object,
  // and the run counts for the "all" board.
  const Json request = Json::parse(body, nullptr, false);
  const bool daily = request.is_object() && request.value("board", Json()) == "daily";
  const int64_t now = clock_.nowMs();
  // Day and issue time come from one clock reading, so they agree even around midnight.
  RunToken token{clock_.newToken(), 0, now, daily ? dayOf(now) : ""};
  // A daily seed depends on the day alone, so each player gets the same road that day.
  token.seed = daily ? tr::DailySeed(token.day) : clock_.newSeed();
  store_.issue(token);
  return {200,
          Json{{"token", token.token}, {"seed", token.seed}, {"board", boardName(token)}}.dump()};
}

Reply BoardService::submit(std::string_view body) {
  // Parsing comes before the token is touched, so a malformed body does not spend it.
  auto parsed = parseRunSubmission(body, settings_.limits);
  if (const auto* problem = std::get_if<SubmissionProblem>(&parsed))
    return refuse(400, problem->reason);
  const RunSubmission& run = std::get<RunSubmission>(parsed);
  const std::optional<RunToken> token = store_.find(run.token);
  if (!token) return refuse(422, "the token was never handed out");
  const int64_t now = clock_.nowMs();
  // Spent by its first submission, whatever becomes of it: each road gets one try.
  if (!store_.use(run.token, now)) return refuse(422, "the token has been used already");
  return verify(run, *token, now);
}

Reply BoardService::verify(const RunSubmission& run, const RunToken& token, int64_t nowMs) {
  if (run.version != settings_.version)
    return refuse(422, "the board re-plays version " + settings_.version + ", not " + run.version);
  // Rounded up to whole milliseconds: 100 ticks are 1666.7 ms and need 1667.
  const auto gameTimeMs = static_cast<int64_t>(std::ceil(run.ticks * kRunTick * 1000));
  if (nowMs - token.issuedAtMs < gameTimeMs)
    return refuse(422, "submitted " + std::to_string(nowMs - token.issuedAtMs) +
                           " ms after the token was handed out, sooner than the run's " +
                           std::to_string(gameTimeMs) + " ms of game time");
  // Seed and day come from the stored token, not from the body. Using the day of issue keeps a run
  // begun before midnight on its own road when it is submitted after.
  const ReplayOutcome replayed = replayer_.replay(
      {token.seed, run.prefs, run.script, run.ticks, dayNumberOf(token.issuedAtMs)},
      settings_.bounds);
  if (!replayed.finished) return refuse(422, "the re-play did not finish: " + replayed.problem);
  // Finished only means that all ticks were stepped; the session may still have played no run or
  // several.
  if (replayed.runs != 1)
    return refuse(422, "the inputs play " + std::to_string(replayed.runs) + " runs, not one");
  if (replayed.score != run.score)
    return refuse(422, "the re-play scores " + std::to_string(replayed.score) + ", not the " +
                           std::to_string(run.score) + " claimed");
  // Comes after the re-play because only that tells in which ticks something showed.
  if (auto timing = inhumanTiming(run.script, replayed.shownTicks, kRunTick))
    return refuse(422, *timing);
  // The day is the token's but the week is that of the submission, so a daily run sent after
  // midnight still counts for the day it was started.
  store_.add({run.name, replayed.score, run.ticks, token.seed, token.day, weekOf(nowMs), nowMs});
  const BoardView view =
      token.day.empty() ? BoardView{} : BoardView{BoardView::Kind::Daily, token.day};
  // The rank is read back after the add; if the store returns no entry, it is given as 0.
  const std::vector<BoardEntry> place = store_.around(view, run.name, 0);
  return {201, Json{{"score", replayed.score},
                    {"rank", place.empty() ? 0 : place.front().rank},
                    {"board", boardName(token)}}
                   .dump()};
}

Reply BoardService::read(std::string_view board, std::string_view limitText,
                         std::string_view around) {
  const std::optional<BoardView> view = viewOf(board);
  if (!view) return refuse(404, "no board '" + std::string(board) + "'");
  int limit = 10;
  if (!limitText.empty()) {
    // The whole text must be used up: "10x" stops early and is refused, and a number too large for
    // int comes back as an error.
    const auto [end, error] =
        std::from_chars(limitText.data(), limitText.data() + limitText.size(), limit);
    if (error != std::errc() || end != limitText.data() + limitText.size() || limit < 1 ||
        limit > 100)
      return refuse(400, "'limit' must be a whole number from 1 to 100");
  }
  Json answer{{"board", board}, {"top", entriesJson(store_.top(*view, limit))}};
  if (!around.empty()) {
    // The same rule as for submitted names, so a name that could never be stored is refused with
    // 400.
    if (!validPlayerName(around)) return refuse(400, "'around' must be a player's name");
    answer["around"] = entriesJson(store_.around(*view, std::string(around), kAroundSpan));
  }
  return {200, answer.dump()};
}

}  // namespace board
