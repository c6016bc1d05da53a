// The game's side of the board, over HTTP on 127.0.0.1 against a real board (routes, SQLite,
// re-play): a session the game played is turned into a submission, kept in the outbox while the
// board cannot be reached, and sent by a later session, which the board accepts with the score
// the game gave and its rank.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/board_outbox.h"
#include "app/board_submission.h"
#include "app/game_version.h"
#include "board_fixtures.h"
#include "net/local_server.h"
#include "served_board.h"

namespace board {
namespace {

using Json = nlohmann::json;

TEST(GameSubmission, ARunPlayedOfflineIsSentLaterAndRankedWithTheGamesScore) {
  ClockedBoard board;
  auto online = net_test::clientFor(board.served.url());
  const plat::HttpAnswer started =
      net_test::exchange(*online, {plat::HttpRequest::Method::Post, "/api/runs/start", "{}"});
  ASSERT_EQ(started.status, 200) << started.body;
  const Json token = Json::parse(started.body);
  const uint64_t seed = token["seed"];

  // The session the game played on the token's road, as the headless program scores it.
  const long long score =
      board_tests::programScore(board_tests::kHumanScript, seed, board_tests::kHumanTicks);
  ASSERT_GT(score, 0);
  const std::string body =
      app::submissionBody({token["token"], "Ada", app::kGameVersion, "{}",
                           board_tests::kHumanScript, board_tests::kHumanTicks, score});

  testing_support::TestFolder folder("game-submission-outbox");
  const auto outboxFile = folder.path() / "outbox.json";
  {
    auto offline = net_test::clientFor(net_test::closedAddress());
    app::BoardOutbox outbox(outboxFile, *offline);
    outbox.add(body);
    net_test::deliverAll(*offline);
    ASSERT_EQ(outbox.waiting(), 1u);
  }

  *board.now += 60'000;  // a minute later: longer than the run's game time
  std::vector<plat::HttpAnswer> answers;
  app::BoardOutbox outbox(outboxFile, *online, [&](const std::string&, const plat::HttpAnswer& a) {
    answers.push_back(a);
  });
  outbox.offer();
  net_test::deliverAll(*online);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].status, 201) << answers[0].body;
  const Json accepted = Json::parse(answers[0].body, nullptr, false);
  EXPECT_EQ(accepted.value("score", -1LL), score);
  EXPECT_EQ(accepted.value("rank", 0), 1);
  EXPECT_EQ(outbox.waiting(), 0u);

  const plat::HttpAnswer top =
      net_test::exchange(*online, {plat::HttpRequest::Method::Get, "/api/boards/all?limit=10", ""});
  ASSERT_EQ(top.status, 200);
  const Json entries = Json::parse(top.body)["top"];
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0]["name"], "Ada");
  EXPECT_EQ(entries[0]["score"], score);
}

TEST(GameSubmission, TheBodyIsOneTheBoardReads) {
  const std::string body =
      app::submissionBody({"t1", "Ada", app::kGameVersion, R"({"Coin": 120, "Name": "x"})",
                           "10 key D down\n12 key D up\n", 600, 42});
  const auto parsed = parseRunSubmission(body, {});
  ASSERT_TRUE(std::holds_alternative<RunSubmission>(parsed))
      << std::get<SubmissionProblem>(parsed).reason;
  const RunSubmission& run = std::get<RunSubmission>(parsed);
  EXPECT_EQ(run.token, "t1");
  EXPECT_EQ(run.name, "Ada");
  EXPECT_EQ(run.script.size(), 2u);
  EXPECT_EQ(run.ticks, 600);
  EXPECT_EQ(run.score, 42);
  EXPECT_EQ(run.prefs.size(), 2u);
  // Preferences that are no object go as none, not as a body the board refuses.
  const auto without = parseRunSubmission(
      app::submissionBody({"t1", "Ada", app::kGameVersion, "not json", "", 600, 42}), {});
  ASSERT_TRUE(std::holds_alternative<RunSubmission>(without));
  EXPECT_TRUE(std::get<RunSubmission>(without).prefs.empty());
}

}  // namespace
}  // namespace board
