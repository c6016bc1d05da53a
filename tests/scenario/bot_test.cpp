// The built-in player (--bot) end to end: from the first launch it accepts the privacy notice and
// presses Play, survives minutes of the shipped road at the start speed while it keeps scoring,
// and when the road kills it, it revives by video and starts a new run after the result; with a
// reaction time it is hit by what it sees setting off too late.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/test_folder.h"
#include "scenario/scenario_support.h"

namespace scenario {
namespace {

constexpr int kFramesPerSecond = 60;

struct BotRun {
  Result result;
  Trace trace;
};

BotRun runBot(const std::string& arguments, const std::string& label) {
  testing_support::TestFolder folder(label);
  const auto trace = folder / "trace.jsonl";
  BotRun run;
  run.result = runProgram("--headless --bot " + arguments + " --trace " + trace.string());
  run.trace = readTrace(trace);
  return run;
}

int countPanel(const Trace& trace, const std::string& panel) {
  int n = 0;
  for (const Json& f : trace)
    n += panelEvent(f, panel, true);
  return n;
}

// Every shipped pattern leaves a way through at the start speed (the world's fairness check), so
// each death is a planning failure. Measured: no death in three minutes on seeds 1 to 8, nor in
// half-hour runs. One death in three minutes is allowed so that a rare miss of the runner model
// does not fail the test; a bot that does not dodge dies within the first minute and then at
// every few tiles.
constexpr int kMostDeathsInThreeMinutes = 1;
// 30 seconds at the start speed make 150 units of distance; coins only add to the score.
constexpr long long kLeastScorePerHalfMinute = 100;

// One seed per test, so that CTest runs them side by side.
class BotOnTheShippedRoad : public testing::TestWithParam<int> {};

TEST_P(BotOnTheShippedRoad, SurvivesThreeMinutesAndKeepsScoring) {
  const int seed = GetParam();
  const BotRun run = runBot(
      "--seconds 180 --seed " + std::to_string(seed) + " --data " + shippedData(), "bot-run");
  ASSERT_EQ(run.result.exitCode, 0) << run.result.output;
  const Trace& trace = run.trace;
  const int start = firstFrame(trace, [](const Json& f) { return f["runner"].is_object(); });
  ASSERT_GE(start, 0) << "the bot never got past the title";
  const std::vector<int> deaths = deathFrames(trace);
  EXPECT_LE(static_cast<int>(deaths.size()), kMostDeathsInThreeMinutes);
  for (int from = start; from + 30 * kFramesPerSecond < static_cast<int>(trace.size());
       from += 30 * kFramesPerSecond) {
    const int to = from + 30 * kFramesPerSecond;
    EXPECT_GE(scoreOf(trace[to]) - scoreOf(trace[from]), kLeastScorePerHalfMinute)
        << "frames " << from << " to " << to;
  }
  EXPECT_NE(run.result.output.find(", deaths " + std::to_string(deaths.size()) + ","),
            std::string::npos)
      << run.result.output;
}

INSTANTIATE_TEST_SUITE_P(Seeds, BotOnTheShippedRoad, testing::Values(1, 2, 3),
                         [](const testing::TestParamInfo<int>& info) {
                           return "Seed" + std::to_string(info.param);
                         });

TEST(Bot, RevivesByVideoAndStartsANewRunAfterTheResult) {
  // Obstacles on every slot of the three lanes from slot 20 to slot 5: no jump clears them.
  testing_support::TestFolder folder("bot-wall");
  RoadPattern road;
  for (const char* line : {"itemType_Left", "itemType_Middle", "itemType_Right"})
    road[line] = slots(5, 20, "Obstacle");
  writeDataWithRoad(folder / "data", road);
  const BotRun run = runBot("--seconds 100 --data " + (folder / "data").string(), "bot-wall-run");
  ASSERT_EQ(run.result.exitCode, 0) << run.result.output;
  const Trace& trace = run.trace;

  // Each of the first four deaths: the save-me panel, then a revival by video (no coins saved).
  const std::vector<int> deaths = deathFrames(trace);
  ASSERT_GE(deaths.size(), 5u);
  for (size_t n = 0; n < 4; ++n) {
    const int revived = firstFrame(
        trace, [](const Json& f) { return hasEvent(f, "log", "Reviving"); }, deaths[n]);
    ASSERT_GT(revived, deaths[n]) << "death " << n;
    EXPECT_LT(revived, deaths[n + 1]) << "death " << n;
    EXPECT_EQ(trace[revived]["revivalCount"], n + 1);
    for (int f = deaths[n]; f <= revived; ++f)
      EXPECT_FALSE(hasEvent(trace[f], "log", "ChangeCoin-400")) << "frame " << f;
  }
  // The fifth: no more revivals, the result, and a fresh run.
  const int resultShown = firstFrame(
      trace, [](const Json& f) { return panelEvent(f, "resultGroup", true); }, deaths[4]);
  ASSERT_GT(resultShown, 0);
  const int restarted = firstFrame(
      trace,
      [](const Json& f) { return f["distance"] == 0.0 && f["life"] > 0 && f["revivalCount"] == 0; },
      resultShown);
  ASSERT_GT(restarted, 0) << "no new run after the result";
  EXPECT_LT(restarted - resultShown, kFramesPerSecond) << "the bot restarts at once";
  EXPECT_EQ(countPanel(trace, "resultGroup"), 1);
  int revivals = 0;
  for (const Json& f : trace)
    revivals += hasEvent(f, "log", "Reviving");
  EXPECT_NE(run.result.output.find(", deaths " + std::to_string(deaths.size()) + ", revivals " +
                                   std::to_string(revivals) + ", runs 2\n"),
            std::string::npos)
      << run.result.output;
}

// Every tile carries a runaway cart at the front of the middle lane, behind a line of coins. Set
// off 30 units ahead, it arrives 0.36 s later at the start speed: a player who sees it start
// jumps it or leaves the lane, one who sees everything a quarter second late is hit by each.
TEST(BotReaction, RunawayCartsAreDodgedOnSightAndHitAPlayerAQuarterSecondLate) {
  testing_support::TestFolder folder("bot-carts");
  std::map<int, std::string> middle = slots(14, 30, "Coin");
  middle[0] = "RunawayCart";
  writeDataWithRoad(folder / "data", {{"itemType_Middle", middle}});
  const std::string road = "--seconds 60 --data " + (folder / "data").string();
  const BotRun onSight = runBot(road, "bot-carts-on-sight");
  ASSERT_EQ(onSight.result.exitCode, 0) << onSight.result.output;
  EXPECT_TRUE(deathFrames(onSight.trace).empty());
  EXPECT_GT(onSight.trace.back()["distance"].get<double>(), 250) << "it ran past several carts";
  const BotRun late = runBot(road + " --bot-reaction 0.25", "bot-carts-late");
  ASSERT_EQ(late.result.exitCode, 0) << late.result.output;
  const std::vector<int> deaths = deathFrames(late.trace);
  ASSERT_FALSE(deaths.empty());
  EXPECT_TRUE(hasEvent(late.trace[deaths[0]], "item", "Moving_Obstacle"));
}

}  // namespace
}  // namespace scenario
