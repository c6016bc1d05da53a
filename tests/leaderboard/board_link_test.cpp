// The game's side of the leaderboard on the shipped game, with a stand-in for the network that
// answers as the test says: the session's token, the run offered when its result shows (and only
// then, only the first run, only with a token old enough), the result panel's line for each kind
// of answer, and the board screen's listing.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/board_link.h"
#include "app/game_version.h"
#include "app/run_summary.h"
#include "frontend/shipped_game.h"
#include "meta/calendar_day.h"
#include "meta/daily_run.h"
#include "platform/support/files.h"
#include "platform/test_folder.h"
#include "platform/ui/panel_group.h"
#include "platform/ui/text_label.h"

namespace {

using Json = nlohmann::json;

// Answers requests only when the test says, in the order they were sent.
class StandInClient : public plat::HttpClient {
 public:
  // A request together with the callback that takes its answer. Entries stay in `sent` after they
  // are answered, so tests can look at them later.
  struct Sent {
    plat::HttpRequest request;
    Done done;
  };
  // The queue holds the index into `sent`, not a pointer, because a later push_back may move the
  // vector's elements.
  void send(plat::HttpRequest request, Done done) override {
    sent.push_back({std::move(request), std::move(done)});
    waiting.push_back(sent.size() - 1);
  }
  // Runs the callbacks for the answers made ready so far. The count is taken before the loop, so
  // an answer made ready by a callback is delivered in this call but not counted.
  int deliver() override {
    const int n = static_cast<int>(ready.size());
    while (!ready.empty()) {
      // The binding copies the front entry, so the answer outlives the pop_front that comes before
      // the callback.
      auto [index, answer] = ready.front();
      ready.pop_front();
      sent[index].done(answer);
    }
    return n;
  }
  // A request stays pending until its callback is about to run: first while it waits for the
  // test's answer, then while the answer waits for deliver().
  int pending() const override { return static_cast<int>(waiting.size() + ready.size()); }

  // Whether `request` goes to `path` (with any query).
  static bool To(const plat::HttpRequest& request, const std::string& path) {
    // Matching the whole path or the path plus "?" keeps "/api/runs" from matching
    // "/api/runs/start".
    return request.path == path || request.path.rfind(path + "?", 0) == 0;
  }
  // Answers the oldest request to `path` not answered yet.
  void answer(const std::string& path, plat::HttpAnswer answer) {
    // Only moves the request from `waiting` to `ready`; its callback runs at the next deliver().
    // The function returns straight after the erase, which invalidates the iterator.
    for (auto it = waiting.begin(); it != waiting.end(); ++it) {
      if (!To(sent[*it].request, path)) continue;
      ready.push_back({*it, std::move(answer)});
      waiting.erase(it);
      return;
    }
    ADD_FAILURE() << "no request to " << path << " waits";
  }
  // The pointers lead into `sent` and hold only until the next send(), so read them before
  // stepping the game further.
  std::vector<const Sent*> to(const std::string& path) const {
    std::vector<const Sent*> found;
    for (const Sent& s : sent)
      if (To(s.request, path)) found.push_back(&s);
    return found;
  }

  std::vector<Sent> sent;
  std::deque<size_t> waiting;
  std::deque<std::pair<size_t, plat::HttpAnswer>> ready;
};

// Times are in milliseconds, as the link's clock and the token's "received" field use them.
constexpr int64_t kNow = 1'800'000'000'000;
constexpr int64_t kHour = 3'600'000;

std::string tokenAnswer(const std::string& token, uint64_t seed, const std::string& board) {
  return Json{{"token", token}, {"seed", seed}, {"board", board}}.dump();
}

// The shipped game with a board link on a stand-in network, stepped as the fronts step it.
struct LinkedGame {
  // The order matters: board.json has to be there before the link reads it, and the client's
  // address is taken before its ownership moves into the link. With no value, no file is written
  // and the session starts without a spare.
  explicit LinkedGame(std::optional<int64_t> spareReceived) {
    if (spareReceived)
      plat::writeFileAtomic(
          folder / "board.json",
          Json{{"name", "Ada"},
               {"spare", {{"token", "t-spare"}, {"seed", 7}, {"received", *spareReceived}}}}
              .dump(),
          nullptr);
    auto owned = std::make_unique<StandInClient>();
    client = owned.get();
    // The link reads `now` through this lambda, so a test moves time by assigning the field.
    // Stepping the game does not advance it.
    link.emplace(std::move(owned), folder.path(), [this] { return now; });
    game.emplace(folder / "prefs.json");
    link->begin(game->engine.prefs().serialize(), 1.0 / 60);
  }
  // The faked date is static and would otherwise carry over into the tests that run after this
  // one.
  ~LinkedGame() { tr::DailyRun::FakeToday(std::nullopt); }

  // The summary observes the tick and the counter includes it before the link is told, so
  // afterTick sees the state as of the tick just played.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      game->Step();
      summary.observe();
      ++ticks;
      link->afterTick(summary, "", ticks);
    }
  }
  // A panel that is still fading has an alpha below 1 and does not count as shown.
  bool Shown(const std::string& group) {
    const auto* panel = game->Find(group).getComponent<plat::PanelGroup>();
    return panel && panel->alpha >= 1;
  }
  // The condition is checked before each step, so no frame is played if it holds already, and once
  // more after the last frame.
  bool StepUntil(const std::function<bool()>& done, int frames) {
    for (int f = 0; f < frames && !done(); ++f)
      Step();
    return done();
  }
  std::string Text(const std::string& name) {
    return game->Find(name).getComponent<plat::TextLabel>()->text;
  }
  void Click(const std::string& name) {
    game->engine.ui().queueClick(name);
    Step(5);
  }
  // From the first launch's title to the run's result, nobody steering: the runner hits an
  // obstacle and, with no coins for a revival, the result follows the save-me countdown.
  void PlayToResult(const std::string& startButton = "PlayButton") {
    ASSERT_TRUE(StepUntil([&] { return Shown("Title"); }, 600));
    Click("PrivacyContinueButton");
    Click(startButton);
    ASSERT_TRUE(StepUntil([&] { return Shown("ResultPanel"); }, 60 * 60));
  }
  // Needs board.json to exist, since parsing the empty fallback text throws. No value means the
  // file has no "spare" entry.
  std::optional<Json> Spare() {
    const Json kept = Json::parse(plat::readTextFile(folder / "board.json", nullptr).value_or(""));
    return kept.contains("spare") ? std::optional<Json>(kept["spare"]) : std::nullopt;
  }

  // Members are destroyed in reverse order, so the folder outlives the link and the game that use
  // files in it.
  testing_support::TestFolder folder{"board-link"};
  int64_t now = kNow;
  // Owned by the link, and dangling once the link is reset.
  StandInClient* client = nullptr;
  std::optional<app::BoardLink> link;
  std::optional<front_test::ShippedGame> game;
  app::RunSummary summary;
  int64_t ticks = 0;
};

// Two tokens are asked for at the start, first for the general board and then for the daily one.
// The answer below goes to the older request, the one with the empty body.
TEST(BoardLink, ASessionStartsOnTheSpareTokenAndAsksForTheNext) {
  LinkedGame g(kNow - kHour);
  EXPECT_EQ(g.link->spareSeed(), 7u);
  const auto starts = g.client->to("/api/runs/start");
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[0]->request.body, "{}");
  EXPECT_EQ(Json::parse(starts[1]->request.body), Json({{"board", "daily"}}));
  g.client->answer("/api/runs/start", {200, tokenAnswer("t-next", 99, "all"), ""});
  g.Step();
  // Kept for the next launch, the moment it comes; this session still plays the first one's seed.
  ASSERT_TRUE(g.Spare());
  EXPECT_EQ((*g.Spare())["token"], "t-next");
  EXPECT_EQ(g.link->spareSeed(), 7u);
  // This second link opens the folder while the first is still running, so seed 99 can only come
  // from a file written when the answer arrived.
  const app::BoardLink nextLaunch(std::make_unique<StandInClient>(), g.folder.path());
  EXPECT_EQ(nextLaunch.spareSeed(), 99u);
}

// The spare is an hour old, older than the run's game time, so the run is sent without waiting.
TEST(BoardLink, TheRunGoesAtItsResultWithTheSessionsInputsAndScore) {
  LinkedGame g(kNow - kHour);
  g.PlayToResult();
  g.Step();
  const auto runs = g.client->to("/api/runs");
  ASSERT_EQ(runs.size(), 1u);
  const Json body = Json::parse(runs[0]->request.body);
  EXPECT_EQ(body["token"], "t-spare");
  EXPECT_EQ(body["name"], "Ada");
  EXPECT_EQ(body["version"], app::kGameVersion);
  EXPECT_EQ(body["score"], g.summary.score());
  EXPECT_GT(body["score"].get<long long>(), 0);
  EXPECT_LT(body["ticks"].get<int64_t>(), g.ticks) << "the session up to the result's tick";
  EXPECT_EQ(g.Text("ResultBoard"), "Sending to the board...");
  // The request has not been answered yet: the token is given up when the run is sent, not when
  // the board accepts it.
  EXPECT_FALSE(g.Spare()) << "a token goes with one run only";
}

TEST(BoardLink, TheResultPanelShowsWhatBecameOfTheRun) {
  struct Case {
    plat::HttpAnswer answer;
    std::string line;
    size_t waiting;  // runs left in the outbox
  };
  // A 201 or a 422 is final and empties the outbox. No connection (status 0), 503 and 429 are
  // passing troubles, so the run stays there for another try. The longer refusal is cut at a word
  // and ends in dots, while the 43-character line after it fits whole.
  const std::vector<Case> cases = {
      {{201, R"({"score": 321, "rank": 12, "board": "all"})", ""}, "Rank 12 on the board", 0},
      {{422, R"({"error": "the re-play scores 320, not the 321 claimed"})", ""},
       "Not ranked: the re-play scores 320, not...",
       0},
      {{422, R"({"error": "the token has been used already"})", ""},
       "Not ranked: the token has been used already",
       0},
      {{0, "", "Connection refused"}, "Sent later", 1},
      {{503, "", ""}, "Sent later", 1},
      {{429, R"({"error": "too many requests"})", ""}, "Sent later", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    LinkedGame g(kNow - kHour);
    g.PlayToResult();
    g.Step();
    g.client->answer("/api/runs", c.answer);
    g.Step(2);  // the answer, then the panel
    EXPECT_EQ(g.Text("ResultBoard"), c.line);
    EXPECT_EQ(Json::parse(*plat::readTextFile(g.folder / "board-outbox.json", nullptr)).size(),
              c.waiting);
    // The label's text alone would not prove that the player sees it, so the line is also looked
    // for among the frame's draw commands.
    const plat::DrawList list = g.game->engine.ui().frameDrawList(g.game->engine.scene());
    EXPECT_TRUE(std::any_of(list.begin(), list.end(), [&](const plat::DrawCommand& d) {
      return d.text == c.line;
    })) << "drawn on the result panel";
  }
}

// The token is received at kNow and the clock stands there while the run is played, so its age
// stays 0 until the test moves `now`.
TEST(BoardLink, ARunOnATokenYoungerThanItsGameTimeWaitsAndIsKeptForTheNextLaunch) {
  LinkedGame g(kNow);
  g.PlayToResult();
  g.Step();
  EXPECT_EQ(g.client->to("/api/runs").size(), 0u) << "held back";
  EXPECT_EQ(g.Text("ResultBoard"), "Sending to the board...");
  // A token handed out at the session's start is older than the run's game time from the run's
  // last tick on, and a little more for the clocks' rounding.
  g.now = kNow + g.ticks * 1000 / 60 + 1000;
  g.Step();
  EXPECT_EQ(g.client->to("/api/runs").size(), 1u);

  LinkedGame closedEarly(kNow);
  closedEarly.PlayToResult();
  // Closes with no time to wait, while the run is still held back. The link is then reset before
  // the outbox is read, so the file is what a closed game leaves behind.
  closedEarly.link->finish(0);
  EXPECT_EQ(closedEarly.link->ResultLine(), "Sent later");
  closedEarly.link.reset();
  const Json kept =
      Json::parse(*plat::readTextFile(closedEarly.folder / "board-outbox.json", nullptr));
  ASSERT_EQ(kept.size(), 1u);
  // The outbox is an array of strings, each the JSON body of a run, hence the second parse.
  EXPECT_EQ(Json::parse(kept[0].get<std::string>())["token"], "t-spare");
}

TEST(BoardLink, NoTokenNoOfferAndOnlyTheFirstRunOfALaunch) {
  // No board.json and no answer to the start requests, so this session never has a token.
  LinkedGame none(std::nullopt);
  none.PlayToResult();
  none.Step();
  EXPECT_EQ(none.Text("ResultBoard"), "Not ranked: no board token yet");
  EXPECT_EQ(none.client->to("/api/runs").size(), 0u);

  LinkedGame g(kNow - kHour);
  g.PlayToResult();
  g.Click("RestartButton");
  // The first result has to leave the screen before the next wait, which would otherwise end at
  // once on the old panel.
  ASSERT_TRUE(g.StepUntil([&] { return !g.Shown("ResultPanel"); }, 600));
  ASSERT_TRUE(g.StepUntil([&] { return g.Shown("ResultPanel"); }, 60 * 60));
  g.Step();
  EXPECT_EQ(g.Text("ResultBoard"), "Only a launch's first run is ranked");
  EXPECT_EQ(g.client->to("/api/runs").size(), 1u) << "the first run alone";
}

TEST(BoardLink, ADailyRunGoesWithTheDaysTokenAndLeavesTheSpare) {
  const int day = *tr::ParseDay("2026-12-25");
  // Set before the game is built, so that the session already starts on the faked day.
  tr::DailyRun::FakeToday(day);
  LinkedGame g(kNow - kHour);
  // Answers go to the oldest request first: the 503 meets the request for a new spare and leaves
  // the old one in place, and the next answer meets the daily request.
  g.client->answer("/api/runs/start", {503, "", ""});
  g.client->answer("/api/runs/start", {200, tokenAnswer("t-day", 4242, "daily/2026-12-25"), ""});
  g.Step();
  g.PlayToResult("DailyButton");
  // The daily token came at the session's start: the run waits until it is older than the run.
  g.Step();
  EXPECT_TRUE(g.client->to("/api/runs").empty());
  // Ticks become milliseconds at 60 a second, plus one second of margin: 3600 ticks would put the
  // clock at kNow + 61000.
  g.now = kNow + g.ticks * 1000 / 60 + 1000;
  g.Step();
  const auto runs = g.client->to("/api/runs");
  ASSERT_EQ(runs.size(), 1u) << g.Text("ResultBoard");
  EXPECT_EQ(Json::parse(runs[0]->request.body)["token"], "t-day");
  ASSERT_TRUE(g.Spare()) << "the spare was not used";
  EXPECT_EQ((*g.Spare())["token"], "t-spare");
  g.client->answer("/api/runs",
                   {201, R"({"score": 50, "rank": 3, "board": "daily/2026-12-25"})", ""});
  g.Step(2);
  EXPECT_EQ(g.Text("ResultBoard"), "Rank 3 on today's board");
}

TEST(BoardLink, TheBoardScreenListsTheTopAndThePlayersPlace) {
  struct Case {
    plat::HttpAnswer answer;
    std::string status, first, firstScore, mine;
  };
  const std::string listed =
      R"({"board": "all", "top": [{"rank": 1, "name": "Bo", "score": 5000},
                                 {"rank": 2, "name": "Ada", "score": 4000}],
          "around": [{"rank": 1, "name": "Bo", "score": 5000},
                     {"rank": 2, "name": "Ada", "score": 4000}]})";
  // The cases are a filled list, an empty one, no connection, and a refusal whose reason is shown.
  // The player's line comes from "around", and stays empty when no list was received.
  const std::vector<Case> cases = {
      {{200, listed, ""}, "", "1. Bo", "5000", "You: rank 2 with 4000"},
      {{200, R"({"board": "all", "top": []})", ""},
       "No runs on the board yet.",
       "",
       "",
       "You are not on the board yet"},
      {{0, "", "Connection refused"}, "The board cannot be reached.\nTry again later.", "", "", ""},
      {{400, R"({"error": "'around' must be a player's name"})", ""},
       "The board refused:\n'around' must be a player's name",
       "",
       "",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    LinkedGame g(kNow - kHour);
    ASSERT_TRUE(g.StepUntil([&] { return g.Shown("Title"); }, 600));
    g.Click("PrivacyContinueButton");
    g.Click("BoardButton");
    const auto asked = g.client->to("/api/boards/all");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]->request.path, "/api/boards/all?limit=10&around=Ada");
    EXPECT_EQ(g.Text("BoardStatus"), "Loading the board...");
    g.client->answer("/api/boards/all", c.answer);
    g.Step(2);
    EXPECT_EQ(g.Text("BoardStatus"), c.status);
    EXPECT_EQ(g.Text("BoardName0"), c.first);
    EXPECT_EQ(g.Text("BoardScore0"), c.firstScore);
    EXPECT_EQ(g.Text("BoardMine"), c.mine);
  }
}

}  // namespace
