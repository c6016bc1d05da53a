// The game with --board against a real board on 127.0.0.1 (routes, SQLite, re-play): the program
// plays a session that starts on the spare token an earlier launch fetched, and the board accepts
// the run and ranks it, which is the result panel's line; with the board unreachable the session
// plays tick for tick as with no board, the run waits in the outbox and the next launch sends it;
// and the title's board screen lists what the board holds.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/board_link.h"
#include "board_fixtures.h"
#include "frontend/shipped_game.h"
#include "net/local_server.h"
#include "platform/support/files.h"
#include "platform/ui/panel_group.h"
#include "platform/ui/text_label.h"
#include "served_board.h"

namespace board {
namespace {

using Json = nlohmann::json;

constexpr int64_t kHourMs = 3'600'000;
// Privacy notice accepted, Play pressed, nobody steering: the first run's result shows well
// within the session.
constexpr int64_t kSessionTicks = 2400;
const char* const kScript = "200 click PrivacyContinueButton\n230 click PlayButton\n";

int64_t wallMs() {
  return app::BoardLink::systemClock()();
}

// Launches of the program sharing one preferences folder (and so the board's files beside it).
struct Launches {
  Launches() { std::ofstream(folder / "script.txt") << kScript; }

  scenario::Result Launch(const std::string& arguments) {
    return scenario::runProgram("--headless --prefs " + (folder / "prefs.json").string() + " " +
                                arguments);
  }
  scenario::Result PlaySession(const std::string& board, const std::string& more = "") {
    return Launch("--frames " + std::to_string(kSessionTicks) + " --input " +
                  (folder / "script.txt").string() + " --board " + board + " " + more);
  }
  Json Kept(const std::string& file) {
    return Json::parse(plat::readTextFile(folder / file, nullptr).value_or("null"));
  }
  void Keep(const std::string& file, const Json& value) {
    ASSERT_TRUE(plat::writeFileAtomic(folder / file, value.dump(), nullptr));
  }

  testing_support::TestFolder folder{"board-session"};
};

Json topOf(ClockedBoard& board) {
  auto client = net_test::clientFor(board.served.url());
  const plat::HttpAnswer top =
      net_test::exchange(*client, {plat::HttpRequest::Method::Get, "/api/boards/all", ""});
  EXPECT_EQ(top.status, 200) << top.body;
  return Json::parse(top.body, nullptr, false).value("top", Json::array());
}

TEST(GameBoardSession, ASessionOnTheSpareTokenOfAnEarlierLaunchIsRankedOnItsResult) {
  ClockedBoard board;
  Launches launches;
  const scenario::Result first = launches.Launch("--frames 60 --board " + board.served.url());
  ASSERT_EQ(first.exitCode, 0) << first.output;
  EXPECT_EQ(first.output.find("Board:"), std::string::npos) << "no run, nothing to say";
  Json kept = launches.Kept("board.json");
  ASSERT_TRUE(kept.contains("spare")) << kept;
  EXPECT_EQ(kept["spare"]["token"], "1");
  EXPECT_EQ(kept["spare"]["seed"], board_tests::kHumanSeed);

  // The spare was fetched an hour ago, by the board's clock and the game's.
  kept["spare"]["received"] = wallMs() - kHourMs;
  launches.Keep("board.json", kept);
  *board.now += kHourMs;
  const scenario::Result second = launches.PlaySession(
      board.served.url(), "--record " + (launches.folder / "rec.txt").string());
  ASSERT_EQ(second.exitCode, 0) << second.output;
  // The session ran on the token's seed (the board's are all the same, not the default of 1).
  EXPECT_NE(scenario::readFile(launches.folder / "rec.txt")
                .find("seed " + std::to_string(board_tests::kHumanSeed) + ","),
            std::string::npos);
  EXPECT_NE(second.output.find("Board: Rank 1 on the board\n"), std::string::npos) << second.output;
  const Json top = topOf(board);
  ASSERT_EQ(top.size(), 1u) << top;
  EXPECT_EQ(top[0]["name"], kept["name"]);
  EXPECT_EQ(top[0]["score"].get<long long>(), board_tests::summaryScore(second.output));
  EXPECT_GT(top[0]["score"].get<long long>(), 0);
  // The next launch's spare, fetched by this one after the daily token of the first.
  EXPECT_EQ(launches.Kept("board.json")["spare"]["token"], "3");
}

TEST(GameBoardSession, AnUnreachableBoardChangesNothingAndTheRunGoesAtTheNextLaunch) {
  ClockedBoard board;
  Launches launches;
  auto client = net_test::clientFor(board.served.url());
  const plat::HttpAnswer started =
      net_test::exchange(*client, {plat::HttpRequest::Method::Post, "/api/runs/start", "{}"});
  ASSERT_EQ(started.status, 200);
  const Json token = Json::parse(started.body);
  launches.Keep(
      "board.json",
      {{"name", "Ada"},
       {"spare",
        {{"token", token["token"]}, {"seed", token["seed"]}, {"received", wallMs() - kHourMs}}}});
  *board.now += kHourMs;

  const scenario::Result offline = launches.PlaySession(
      net_test::closedAddress(), "--trace " + (launches.folder / "offline.jsonl").string());
  ASSERT_EQ(offline.exitCode, 0) << offline.output;
  EXPECT_NE(offline.output.find("Board: Sent later\n"), std::string::npos) << offline.output;
  EXPECT_EQ(launches.Kept("board-outbox.json").size(), 1u);

  // The same session with no board at all, on the token's seed: the same ticks, byte for byte.
  const scenario::Result alone =
      scenario::runProgram("--headless --frames " + std::to_string(kSessionTicks) + " --seed " +
                           std::to_string(board_tests::kHumanSeed) + " --input " +
                           (launches.folder / "script.txt").string() + " --trace " +
                           (launches.folder / "alone.jsonl").string());
  ASSERT_EQ(alone.exitCode, 0) << alone.output;
  EXPECT_EQ(scenario::readFile(launches.folder / "offline.jsonl"),
            scenario::readFile(launches.folder / "alone.jsonl"));

  const scenario::Result next = launches.Launch("--frames 30 --board " + board.served.url());
  ASSERT_EQ(next.exitCode, 0) << next.output;
  EXPECT_EQ(launches.Kept("board-outbox.json").size(), 0u) << next.output;
  const Json top = topOf(board);
  ASSERT_EQ(top.size(), 1u) << top;
  EXPECT_EQ(top[0]["name"], "Ada");
  EXPECT_EQ(top[0]["score"].get<long long>(), board_tests::summaryScore(offline.output));
}

TEST(GameBoardSession, TheTitlesBoardScreenListsTheBoard) {
  ClockedBoard board;
  for (const auto& [name, score] :
       std::vector<std::pair<std::string, long long>>{{"Bo", 5000}, {"Ada", 4000}, {"Cy", 100}})
    board.served.store().add({name, score, 600, 1, "", "2026-W52", 1});
  testing_support::TestFolder folder("board-screen");
  ASSERT_TRUE(plat::writeFileAtomic(folder / "board.json", R"({"name": "Ada"})", nullptr));
  app::BoardLink link(net_test::clientFor(board.served.url()), folder.path());
  front_test::ShippedGame game(folder / "prefs.json");
  const auto stepUntil = [&](const std::function<bool()>& done) {
    for (int f = 0; f < 600 && !done(); ++f) {
      game.Step();
      link.poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  };
  const auto text = [&](const std::string& name) {
    return game.Find(name).getComponent<plat::TextLabel>()->text;
  };
  ASSERT_TRUE(game.RunUntil("Title"));
  ASSERT_TRUE(
      stepUntil([&] { return game.Find("Title").getComponent<plat::PanelGroup>()->alpha >= 1; }));
  game.Click("PrivacyContinueButton");
  game.Click("BoardButton");
  ASSERT_TRUE(stepUntil([&] { return !text("BoardMine").empty(); })) << text("BoardStatus");
  EXPECT_EQ(text("BoardStatus"), "");
  EXPECT_EQ(text("BoardName0"), "1. Bo");
  EXPECT_EQ(text("BoardScore0"), "5000");
  EXPECT_EQ(text("BoardName2"), "3. Cy");
  EXPECT_EQ(text("BoardScore2"), "100");
  EXPECT_EQ(text("BoardName3"), "");
  EXPECT_EQ(text("BoardMine"), "You: rank 2 with 4000");
}

}  // namespace
}  // namespace board
