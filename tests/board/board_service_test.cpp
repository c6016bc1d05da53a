// The board end to end, without HTTP: a genuine run is accepted with the game's score and its
// rank; altered runs, spent or unknown tokens, early submissions and the built-in player's inputs
// are refused with their reason; boards rank each name once and page, on each database.
#include "board/service/board_service.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/game_version.h"
#include "board_databases.h"
#include "board_fixtures.h"

namespace board {
namespace {

using Json = nlohmann::json;
using board_tests::kHumanScript;
using board_tests::kHumanTicks;

constexpr int64_t kStart = 1798200000000;  // 2026-12-25 12:00 UTC, a Friday of week 52

RunReplayer& shippedReplayer() {
  static RunReplayer replayer(scenario::shippedData());
  return replayer;
}

// A board on a database (a fresh SQLite file unless given), with a clock the test moves and seeds
// it chooses.
class Board {
 public:
  explicit Board(const std::string& location = "")
      : store_(openBoardStore(location.empty() ? sqliteFile() : location)) {
    BoardClock clock{[this] { return now; }, [this] { return "t" + std::to_string(++tokens_); },
                     [this] { return nextSeed; }};
    service_.emplace(*store_, shippedReplayer(), BoardSettings{{}, {}, app::kGameVersion}, clock);
  }
  BoardService& operator*() { return *service_; }
  BoardService* operator->() { return &*service_; }
  BoardStore& store() { return *store_; }

  // Starts a run with `seed`; the token.
  std::string startRun(uint64_t seed, const std::string& body = "{}") {
    nextSeed = seed;
    const Reply reply = service_->start(body);
    EXPECT_EQ(reply.status, 200);
    return Json::parse(reply.body)["token"];
  }

  int64_t now = kStart;
  uint64_t nextSeed = 1;

 private:
  std::string sqliteFile() const { return "sqlite:" + (folder_ / "board.db").string(); }

  testing_support::TestFolder folder_{"board-service"};
  std::unique_ptr<BoardStore> store_;
  std::optional<BoardService> service_;
  int tokens_ = 0;
};

Json submission(const std::string& token, const std::string& name, const std::string& script,
                long long score, int64_t ticks = kHumanTicks) {
  return {{"token", token},          {"name", name},     {"version", app::kGameVersion},
          {"prefs", Json::object()}, {"script", script}, {"ticks", ticks},
          {"score", score}};
}

long long humanScore(uint64_t seed) {
  return board_tests::programScore(kHumanScript, seed, kHumanTicks);
}

class BoardServiceOnEachDatabase : public board_tests::OnEachDatabase {};

TEST_P(BoardServiceOnEachDatabase, AcceptsAGenuineRunWithItsScoreAndRank) {
  Board board(location());
  const std::string token = board.startRun(7);
  board.now += kHumanTicks * 1000 / 60 + 1;
  const long long score = humanScore(7);
  const Reply reply = board->submit(submission(token, "Ada", kHumanScript, score).dump());
  ASSERT_EQ(reply.status, 201) << reply.body;
  EXPECT_EQ(Json::parse(reply.body), (Json{{"score", score}, {"rank", 1}, {"board", "all"}}));
  const Json all = Json::parse(board->read("all", "", "").body);
  EXPECT_EQ(all["top"], (Json::array({{{"rank", 1}, {"name", "Ada"}, {"score", score}}})));
}

TEST(BoardService, RefusesAlteredRunsAndSpentTokensWithTheReason) {
  Board board;
  const long long score = humanScore(7);
  // Play pressed a second later: a shorter run.
  std::string edited = kHumanScript;
  edited.replace(edited.find("230 click PlayButton"), 20, "290 click PlayButton");
  const std::string truncated =
      std::string(kHumanScript).substr(0, std::string(kHumanScript).find("380"));
  const int64_t botTicks = 3600;
  const std::string botScript = board_tests::botRecording(7, botTicks);
  ASSERT_FALSE(botScript.empty());
  const long long botScore = board_tests::programScore(botScript, 7, botTicks);
  struct Case {
    std::string label, script;
    long long score;
    int64_t ticks, waitMs;
    std::string reason;
  } cases[] = {
      {"raised claim", kHumanScript, score + 1, kHumanTicks, 25001, "the re-play scores"},
      {"edited input", edited, score, kHumanTicks, 25001, "the re-play scores"},
      {"truncated script", truncated, score, kHumanTicks, 25001, "the re-play scores"},
      {"too soon", kHumanScript, score, kHumanTicks, 24999,
       "sooner than the run's 25000 ms of game time"},
      {"built-in player", botScript, botScore, botTicks, 60001,
       "presses were held exactly 1 ticks"},
  };
  for (const Case& c : cases) {
    const std::string token = board.startRun(7);
    board.now += c.waitMs;
    const Reply reply = board->submit(submission(token, "Eve", c.script, c.score, c.ticks).dump());
    EXPECT_EQ(reply.status, 422) << c.label << ": " << reply.body;
    EXPECT_NE(Json::parse(reply.body)["error"].get<std::string>().find(c.reason), std::string::npos)
        << c.label << ": " << reply.body;
  }
  // The genuine run on another road (another token's seed) does not give its score.
  const std::string otherRoad = board.startRun(8);
  board.now += 25001;
  if (humanScore(8) != score) {
    const Reply reply = board->submit(submission(otherRoad, "Eve", kHumanScript, score).dump());
    EXPECT_EQ(reply.status, 422) << reply.body;
  }
  // Unknown and reused tokens.
  EXPECT_NE(board->submit(submission("nope", "Eve", kHumanScript, score).dump())
                .body.find("the token was never handed out"),
            std::string::npos);
  const std::string token = board.startRun(7);
  board.now += 25001;
  ASSERT_EQ(board->submit(submission(token, "Eve", kHumanScript, score).dump()).status, 201);
  const Reply again = board->submit(submission(token, "Eve", kHumanScript, score).dump());
  EXPECT_EQ(again.status, 422);
  EXPECT_NE(again.body.find("the token has been used already"), std::string::npos) << again.body;
  // None of the refused runs reached the board.
  EXPECT_EQ(Json::parse(board->read("all", "", "").body)["top"].size(), 1u);
  // Another game version is refused.
  const std::string late = board.startRun(7);
  board.now += 25001;
  Json old = submission(late, "Eve", kHumanScript, score);
  old["version"] = "0.0.0";
  EXPECT_NE(board->submit(old.dump()).body.find("the board re-plays version"), std::string::npos);
}

TEST(BoardService, DailyRunsGetTheDaysSeedAndBoard) {
  Board board;
  const Json first = Json::parse(board->start(R"({"board":"daily"})").body);
  const Json second = Json::parse(board->start(R"({"board":"daily"})").body);
  EXPECT_EQ(first["board"], "daily/2026-12-25");
  EXPECT_EQ(first["seed"], second["seed"]);
  EXPECT_NE(first["token"], second["token"]);
  board.now += 24 * 3600 * 1000;
  const Json nextDay = Json::parse(board->start(R"({"board":"daily"})").body);
  EXPECT_NE(nextDay["seed"], first["seed"]);
  const Json own = Json::parse(board->start("").body);
  EXPECT_EQ(own["board"], "all");
}

TEST(BoardService, ADailyRunSentTheNextDayIsReplayedOnItsOwnDaysRoad) {
  Board board;
  board.now = 1780315200000;  // 2026-06-01 12:00 UTC
  const Json daily = Json::parse(board->start(R"({"board":"daily"})").body);
  const uint64_t seed = daily["seed"];
  const int64_t ticks = 2400;
  std::string script = board_tests::heldLikeAPerson(
      board_tests::botRecording(seed, ticks, "--daily 2026-06-01 --today 2026-06-01"));
  const size_t play = script.find("click PlayButton");
  ASSERT_NE(play, std::string::npos) << script;
  script.replace(play, 16, "click DailyButton");
  const long long onItsDay = board_tests::programScore(script, seed, ticks, "--today 2026-06-01");
  ASSERT_NE(onItsDay, board_tests::programScore(script, seed, ticks, "--today 2026-06-02"))
      << "the two days' roads should score apart for this run";
  board.now += 24 * 3600 * 1000;
  const Reply reply =
      board->submit(submission(daily["token"], "Ada", script, onItsDay, ticks).dump());
  ASSERT_EQ(reply.status, 201) << reply.body;
  EXPECT_EQ(Json::parse(reply.body)["board"], "daily/2026-06-01");
}

TEST_P(BoardServiceOnEachDatabase, BoardsRankEachNameOnceAndPage) {
  Board board(location());
  // Stored directly: the ranking is the store's, the verifying tested above.
  const std::string week = "2026-W52";
  const std::pair<const char*, long long> runs[] = {{"Ada", 50}, {"Bob", 70}, {"Ada", 90},
                                                    {"Cy", 70},  {"Dee", 10}, {"Eve", 60},
                                                    {"Fay", 30}, {"Bob", 20}};
  for (const auto& [name, score] : runs)
    board.store().add({name, score, 60, 1, "2026-12-25", week, kStart});
  board.store().add({"Gil", 1000, 60, 1, "", "2027-W01", kStart});

  const auto names = [](const Json& list) {
    std::vector<std::string> out;
    for (const Json& e : list)
      out.push_back(std::to_string(e["rank"].get<int>()) + " " + e["name"].get<std::string>() +
                    " " + std::to_string(e["score"].get<int>()));
    return out;
  };
  using V = std::vector<std::string>;
  Json weekly = Json::parse(board->read("week/2026-W52", "3", "Fay").body);
  EXPECT_EQ(names(weekly["top"]), (V{"1 Ada 90", "2 Bob 70", "3 Cy 70"}));
  EXPECT_EQ(names(weekly["around"]),
            (V{"1 Ada 90", "2 Bob 70", "3 Cy 70", "4 Eve 60", "5 Fay 30", "6 Dee 10"}));
  Json all = Json::parse(board->read("all", "2", "").body);
  EXPECT_EQ(names(all["top"]), (V{"1 Gil 1000", "2 Ada 90"}));
  EXPECT_FALSE(all.contains("around"));
  Json daily = Json::parse(board->read("daily/2026-12-25", "", "Nobody").body);
  EXPECT_EQ(daily["top"].size(), 6u);
  EXPECT_TRUE(daily["around"].empty());
  EXPECT_TRUE(Json::parse(board->read("daily/2026-12-24", "", "").body)["top"].empty());

  struct Bad {
    std::string board, limit, around;
    int status;
  } bad[] = {{"daily/2026-13-01", "", "", 404},
             {"week/2026-W54", "", "", 404},
             {"week/2026-W00", "", "", 404},
             {"week/2025-W53", "", "", 404},
             {"daily/2026-02-30", "", "", 404},
             {"monthly", "", "", 404},
             {"all", "0", "", 400},
             {"all", "101", "", 400},
             {"all", "5x", "", 400},
             {"all", "", "\x01", 400},
             {"all", "", std::string(17, 'a'), 400}};
  for (const Bad& b : bad)
    EXPECT_EQ(board->read(b.board, b.limit, b.around).status, b.status) << b.board << b.limit;
  EXPECT_EQ(board->read("week/2020-W53", "", "").status, 200);  // 2020 had 53 weeks
}

INSTANTIATE_TEST_SUITE_P(Databases, BoardServiceOnEachDatabase,
                         testing::ValuesIn(board_tests::kDatabases), board_tests::databaseName);

}  // namespace
}  // namespace board
