// Missions, the record and the daily run through the program: hundreds of the built-in player's
// runs over two launches keep three missions active and pay each one done exactly once; a runner
// nobody steers completes no mission that needs steering; the daily road is the same for every
// seed and differs between dates; a streak over faked dates pays in order and a clock set back
// pays nothing; bad missions data names the file and the place.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "platform/test_folder.h"
#include "scenario/scenario_support.h"

namespace scenario {
namespace {

// The same check on fewer runs in the sanitized and debug builds.
constexpr int kLeastRuns = TR_FULL_LENGTH_RUNS ? 300 : 25;

// A road of coins in every lane followed by a wall in every lane: each run collects a few coins
// and ends at the wall, so that runs, revivals and results come quickly.
void writeShortRunData(const std::filesystem::path& data) {
  RoadPattern road;
  for (const char* line : {"itemType_Left", "itemType_Middle", "itemType_Right"}) {
    road[line] = slots(21, 30, "Coin");
    for (const auto& [slot, item] : slots(5, 20, "Obstacle"))
      road[line][slot] = item;
  }
  writeDataWithRoad(data, road);
  // No videos: a revival is bought with coins (once the rewards have saved enough) or the
  // result comes at once.
  Json ads = Json::parse(readFile(data / "ads.json"));
  for (auto& network : ads["adNetworks"])
    network["fill"] = false;
  std::ofstream(data / "ads.json") << ads.dump(1);
}

// Missions the short runs complete again and again: in one run and over runs.
void writeEasyMissions(const std::filesystem::path& data) {
  const Json missions = Json::parse(R"([
    {"kind": "Runs", "target": 2, "reward": 10, "inOneRun": false},
    {"kind": "Coins", "target": 5, "reward": 5},
    {"kind": "Coins", "target": 40, "reward": 20, "inOneRun": false},
    {"kind": "Score", "target": 60, "reward": 15},
    {"kind": "CoinsInARow", "target": 4, "reward": 5},
    {"kind": "Distance", "target": 150, "reward": 30, "inOneRun": false}
  ])");
  Json file = Json::parse(readFile(data / "missions.json"));
  file["missionTables"]["Missions"]["missions"] = missions;
  file["missionTables"]["Missions"]["targetGrowth"] = 0.2;
  std::ofstream(data / "missions.json") << file.dump(1);
}

// What the logs and results of a session's trace say, without reading every frame in full.
struct SessionLog {
  std::vector<int> missionsDone;  // mission indices, in order
  long long rewards = 0;          // coins the missions paid
  long long revivalPrices = 0;    // coins the revivals cost
  long long bankedRunCoins = 0;   // the coins of every run whose result was shown
  int results = 0, revivals = 0;
};

void readSessionLog(const std::filesystem::path& trace, SessionLog& log) {
  static const std::regex done(R"(Mission (\d+) done \([A-Za-z]+\): [^"]*, \+(\d+))");
  static const std::regex price(R"re("log":"ChangeCoin-(\d+)")re");
  std::ifstream in(trace);
  for (std::string line; std::getline(in, line);) {
    if (line.find("\"events\":[]") != std::string::npos) continue;
    for (std::sregex_iterator m(line.begin(), line.end(), done), end; m != end; ++m) {
      log.missionsDone.push_back(std::stoi((*m)[1]));
      log.rewards += std::stoll((*m)[2]);
    }
    for (std::sregex_iterator m(line.begin(), line.end(), price), end; m != end; ++m)
      log.revivalPrices += std::stoll((*m)[1]);
    log.revivals += line.find("\"log\":\"Reviving\"") != std::string::npos;
    if (line.find(R"("panel":"resultGroup","shown":true)") != std::string::npos) {
      ++log.results;
      log.bankedRunCoins += static_cast<long long>(Json::parse(line)["coin"].get<double>());
    }
  }
}

TEST(MissionsSession, HundredsOfRunsOverTwoLaunchesKeepThreeMissionsAndPayEachOnce) {
  testing_support::TestFolder folder("missions-runs");
  writeShortRunData(folder / "data");
  writeEasyMissions(folder / "data");
  const auto prefs = folder / "prefs.json";
  SessionLog log;
  // Two launches on the same preferences: the second goes on where the first stopped.
  const int seconds = kLeastRuns * 5;
  for (int launch = 0; launch < 2; ++launch) {
    const auto trace = folder / ("trace" + std::to_string(launch) + ".jsonl");
    const Result result =
        runProgram("--headless --bot --seconds " + std::to_string(seconds) + " --seed " +
                   std::to_string(launch + 3) + " --data " + (folder / "data").string() +
                   " --prefs " + prefs.string() + " --trace " + trace.string());
    ASSERT_EQ(result.exitCode, 0) << result.output;
    readSessionLog(trace, log);
  }
  ASSERT_GE(log.results, kLeastRuns);
  EXPECT_GT(log.revivals, 0) << "runs were revived too";
  ASSERT_GT(log.missionsDone.size(), 20u);

  const Json stored = Json::parse(readFile(prefs));
  const std::set<int> done(log.missionsDone.begin(), log.missionsDone.end());
  EXPECT_EQ(done.size(), log.missionsDone.size()) << "a mission was paid twice";
  EXPECT_EQ(stored["MissionsDone"], static_cast<int>(log.missionsDone.size()));
  const int next = stored["MissionNext"];
  EXPECT_EQ(next, 3 + static_cast<int>(log.missionsDone.size()));
  std::set<int> active;
  for (int s = 0; s < 3; ++s) {
    const int index = stored["MissionSlot" + std::to_string(s)];
    EXPECT_LT(index, next);
    EXPECT_EQ(done.count(index), 0u) << "mission " << index << " is done and still active";
    active.insert(index);
  }
  EXPECT_EQ(active.size(), 3u) << "three different missions are active";
  EXPECT_EQ(done.size() + active.size(), static_cast<size_t>(next)) << "none was skipped";

  // Every coin earned is a run's banked coins or a mission's reward, and the balance is what
  // was earned less the revivals bought.
  EXPECT_EQ(stored["RecordCoinsEarned"], log.bankedRunCoins + log.rewards);
  EXPECT_EQ(stored["Coin"], log.bankedRunCoins + log.rewards - log.revivalPrices);
  EXPECT_EQ(stored["RecordRuns"], log.results);
}

TEST(MissionsSession, ARunnerNobodySteersCompletesNoMissionThatNeedsSteering) {
  testing_support::TestFolder folder("missions-unsteered");
  // The shipped road, with missions that are easy in every kind: the two that need no steering
  // first, then the three that do, which then stay active.
  std::filesystem::copy(shippedData(), folder / "data", std::filesystem::copy_options::recursive);
  Json file = Json::parse(readFile(folder / "data" / "missions.json"));
  file["missionTables"]["Missions"]["missions"] = Json::parse(R"([
    {"kind": "Runs", "target": 1, "reward": 1, "inOneRun": false},
    {"kind": "Distance", "target": 5, "reward": 1},
    {"kind": "Jumps", "target": 1, "reward": 1},
    {"kind": "LaneChanges", "target": 1, "reward": 1},
    {"kind": "RollsUnderBars", "target": 1, "reward": 1}
  ])");
  std::ofstream(folder / "data" / "missions.json") << file.dump(1);
  std::string script = "200 click PrivacyContinueButton\n230 click PlayButton\n";
  // After each result (the runner dies at the first obstacle) a new run.
  for (int n = 1; n <= 30; ++n)
    script += std::to_string(230 + 600 * n) + " click RestartButton\n";
  std::ofstream(folder / "script.txt") << script;
  const auto trace = folder / "trace.jsonl";
  const Result result =
      runProgram("--headless --seconds 300 --data " + (folder / "data").string() + " --input " +
                 (folder / "script.txt").string() + " --trace " + trace.string());
  ASSERT_EQ(result.exitCode, 0) << result.output;
  const Trace frames = readTrace(trace);
  int results = 0, missions = 0;
  for (const Json& f : frames) {
    results += panelEvent(f, "resultGroup", true);
    for (const Json& e : f["events"]) {
      if (!e.contains("log")) continue;
      const std::string text = e["log"];
      if (text.rfind("Mission ", 0) != 0) continue;
      ++missions;
      for (const char* skill : {"(Jumps)", "(RollsUnderBars)", "(LaneChanges)"})
        EXPECT_EQ(text.find(skill), std::string::npos) << text;
    }
    EXPECT_EQ(f["lane"], f["runner"].is_null() ? Json() : Json("Middle"));
  }
  EXPECT_GE(results, 5) << "several runs, each ended at an obstacle";
  EXPECT_EQ(missions, 2) << "the two that need no steering complete";
}

// The runner's path and coins through a bot session, from the first frame of the run on.
std::vector<Json> runPath(const std::string& arguments, const std::string& label) {
  testing_support::TestFolder folder(label);
  const auto trace = folder / "trace.jsonl";
  const Result result = runProgram("--headless --bot --seconds 40 --data " + shippedData() + " " +
                                   arguments + " --trace " + trace.string());
  EXPECT_EQ(result.exitCode, 0) << result.output;
  std::vector<Json> path;
  for (const Json& f : readTrace(trace))
    if (f["runner"].is_object()) path.push_back({f["runner"], f["coin"], f["lane"]});
  return path;
}

TEST(DailyRoad, TheSameForEverySeedAndAnotherOnAnotherDate) {
  const auto daySeed1 = runPath("--daily 2026-03-01 --seed 1", "daily-a");
  const auto daySeed2 = runPath("--daily 2026-03-01 --seed 2", "daily-b");
  const auto nextDay = runPath("--daily 2026-03-02 --seed 1", "daily-c");
  const auto plainSeed2 = runPath("--seed 2", "daily-d");
  ASSERT_GT(daySeed1.size(), 1000u);
  EXPECT_EQ(daySeed1, daySeed2);
  EXPECT_NE(daySeed1, nextDay);
  EXPECT_NE(daySeed2, plainSeed2) << "without --daily the seed makes the road";
}

TEST(DailyStreakSession, FakedDatesPayInOrderAndAClockSetBackPaysNothing) {
  testing_support::TestFolder folder("daily-streak");
  writeShortRunData(folder / "data");
  const auto prefs = folder / "prefs.json";
  struct Day {
    const char* date;
    int streak;
    const char* paid;  // the log line of the reward, or none
  };
  const Day days[] = {{"2026-03-01", 1, "Daily 2026-03-01 streak 1, +100"},
                      {"2026-03-02", 2, "Daily 2026-03-02 streak 2, +150"},
                      {"2026-03-03", 3, "Daily 2026-03-03 streak 3, +200"},
                      {"2026-03-02", 3, nullptr},
                      {"2026-03-03", 3, nullptr}};
  for (const Day& day : days) {
    const auto trace = folder / "trace.jsonl";
    const std::string date = day.date;
    const Result result = runProgram(
        "--headless --bot --seconds 30 --data " + (folder / "data").string() + " --prefs " +
        prefs.string() + " --today " + date + " --daily " + date + " --trace " + trace.string());
    ASSERT_EQ(result.exitCode, 0) << result.output;
    int results = 0;
    std::vector<std::string> paid;
    for (const Json& f : readTrace(trace)) {
      results += panelEvent(f, "resultGroup", true);
      for (const Json& e : f["events"])
        if (e.contains("log") && e["log"].get<std::string>().rfind("Daily ", 0) == 0)
          paid.push_back(e["log"]);
    }
    ASSERT_GE(results, 2) << date << ": the day's road was played more than once";
    EXPECT_EQ(paid, day.paid ? std::vector<std::string>{day.paid} : std::vector<std::string>{})
        << date;
    const Json stored = Json::parse(readFile(prefs));
    EXPECT_EQ(stored["DailyStreak"], day.streak) << date;
  }
  EXPECT_EQ(Json::parse(readFile(prefs))["RecordLongestStreak"], 3);
}

TEST(MissionsData, ABadMissionNamesTheFileAndThePlace) {
  struct Case {
    const char* pointer;  // where the bad value goes
    Json value;
    const char* message;
  };
  const Case cases[] = {
      {"/missionTables/Missions/missions/2/target", 0, "expected a target of at least 1"},
      {"/missionTables/Missions/missions/0/kind", "Flying", "expected one of"},
      {"/missionTables/Missions/missions/1/item", "ItemMagnet", "only a PowerUps mission"},
      {"/missionTables/Missions/missions/3/reward", -5, "expected a reward of at least 0"},
      {"/missionTables/Missions/missions/4/color", "red", ""},
      {"/missionTables/Missions/streakRewards", Json::array(), "expected at least one reward"},
  };
  for (const Case& c : cases) {
    testing_support::TestFolder folder("missions-bad");
    std::filesystem::copy(shippedData(), folder / "data", std::filesystem::copy_options::recursive);
    const auto file = folder / "data" / "missions.json";
    Json missions = Json::parse(readFile(file));
    missions[Json::json_pointer(c.pointer)] = c.value;
    std::ofstream(file) << missions.dump(1);
    const Result result = runProgram("--headless --frames 5 --data " + (folder / "data").string());
    EXPECT_EQ(result.exitCode, 1) << c.pointer;
    EXPECT_NE(result.output.find("missions.json:" + std::string(c.pointer) + ": " + c.message),
              std::string::npos)
        << result.output;
  }
}

}  // namespace
}  // namespace scenario
