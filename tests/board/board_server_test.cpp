// The board over HTTP on 127.0.0.1: its routes, and hostile requests answered with a clear 4xx
// that changes nothing: oversized bodies, bodies that are no submission, too many requests from
// one address; and a second board refused the port the first serves.
#include "board/service/board_server.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include <nlohmann/json.hpp>

#include "app/game_version.h"
#include "board/storage/sqlite_store.h"
#include "board_fixtures.h"
#include "served_board.h"

namespace board {
namespace {

using Json = nlohmann::json;

TEST(BoardServer, ServesTheRoutesAsJson) {
  ServedBoard board(1000);
  ASSERT_GT(board.port(), 0);
  httplib::Client client = board.client();
  const auto started = client.Post("/api/runs/start", R"({"board":"daily"})", "application/json");
  ASSERT_TRUE(started);
  EXPECT_EQ(started->status, 200);
  EXPECT_EQ(started->get_header_value("Content-Type"), "application/json");
  EXPECT_EQ(Json::parse(started->body)["token"].get<std::string>().size(), 32u);
  EXPECT_TRUE(board.store().find(Json::parse(started->body)["token"]).has_value());

  board.store().add({"Ada", 12, 60, 1, "", "2026-W52", 0});
  const auto read = client.Get("/api/boards/week/2026-W52?limit=5&around=Ada");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->status, 200);
  EXPECT_EQ(Json::parse(read->body)["top"][0]["name"], "Ada");
  EXPECT_EQ(Json::parse(read->body)["around"][0]["rank"], 1);
  for (const char* path : {"/api/boards/month/2026-12", "/api/boards/daily/yesterday",
                           "/api/boards/all/more", "/api/nothing"}) {
    const auto missing = client.Get(path);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404) << path;
    EXPECT_TRUE(Json::parse(missing->body).contains("error")) << path;
  }
}

TEST(BoardServer, RefusesHostileBodiesAndChangesNothing) {
  ServedBoard board(1000);
  httplib::Client client = board.client();
  struct Case {
    std::string body;
    int status;
  } cases[] = {
      {std::string(64 * 1024 + 1, '{'), 413},
      {"", 400},
      {"not json", 400},
      {std::string(4000, '[') + std::string(4000, ']'), 400},
      {R"({"token":"x","name":"Ada","version":"v","prefs":{},"script":"","ticks":1,"score":1})",
       422},
      {R"({"token":"x","name":"Ada","version":"v","prefs":{},"script":"0 key D down\n0 key Q up\n","ticks":9,"score":1})",
       400},
      {std::string("{\"token\":\"\xff\xfe\"}"), 400},
  };
  for (const Case& c : cases) {
    const auto reply = client.Post("/api/runs", c.body, "application/json");
    ASSERT_TRUE(reply) << c.body.substr(0, 40);
    EXPECT_EQ(reply->status, c.status) << c.body.substr(0, 40) << " -> " << reply->body;
  }
  EXPECT_TRUE(board.store().top({}, 10).empty());
  // Still answering.
  EXPECT_EQ(client.Get("/api/boards/all")->status, 200);
}

TEST(BoardServer, RefusesAnAddressBeyondItsRate) {
  ServedBoard board(3);
  httplib::Client client = board.client();
  std::vector<int> statuses;
  for (int i = 0; i < 5; ++i)
    statuses.push_back(client.Get("/api/boards/all")->status);
  EXPECT_EQ(statuses, (std::vector<int>{200, 200, 200, 429, 429}));
  EXPECT_EQ(client.Post("/api/runs/start", "{}", "application/json")->status, 429);
}

TEST(BoardServer, RefusesAPortAnotherBoardServes) {
  ServedBoard board(1000);
  BoardServer second(board.service(), {64 * 1024, 1000}, [] { return int64_t(0); });
  EXPECT_EQ(second.bind("127.0.0.1", board.port()), -1);
  const auto read = board.client().Get("/api/boards/all");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->status, 200);
}

}  // namespace
}  // namespace board
