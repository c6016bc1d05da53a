// Through the tilerunner program, a player's way around the screens with the script's clicks:
// from the title to the record and back, to the settings (softer music, reduce motion) and back,
// into the day's daily run, from its pause to the settings (softer effects) and back, giving up
// to the result and leaving to the title. Every button pressed took the press, the settings
// were kept and the daily run was the day's and paid its streak. In the next session the
// settings' reset, once confirmed, deletes the progress and keeps the settings.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/test_folder.h"
#include "scenario/scenario_support.h"

namespace scenario {
namespace {

const char* const kScript =
    "200 click PrivacyContinueButton\n"
    "220 click StatsButton\n"
    "240 click StatsBackButton\n"
    "260 click SettingsButton\n"
    "270 click MusicSofterButton\n"
    "280 click ReduceMotionButton\n"
    "290 click SettingsBackButton\n"
    "300 click DailyButton\n"
    "420 click PauseButton\n"
    "430 click PauseSettingsButton\n"
    "440 click EffectsSofterButton\n"
    "450 click EffectsSofterButton\n"
    "460 click SettingsBackButton\n"
    "470 click GiveUpButton\n"
    "520 click ExitButton\n";

const char* const kResetScript =
    "200 click SettingsButton\n"
    "210 click ResetProgressButton\n"
    "220 click ResetConfirmButton\n"
    "230 click SettingsBackButton\n";

Result runScript(const std::filesystem::path& folder, const char* text,
                 const std::filesystem::path& prefs, const std::filesystem::path& trace) {
  const auto script = folder / "path.txt";
  std::ofstream(script) << text;
  return runProgram("--headless --frames 700 --today 2026-03-01 --prefs " + prefs.string() +
                    " --input " + script.string() + " --trace " + trace.string());
}

void ExpectEveryPressTaken(const Result& result) {
  ASSERT_EQ(result.exitCode, 0) << result.output;
  EXPECT_EQ(result.output.find("takes no input"), std::string::npos) << result.output;
  EXPECT_EQ(result.output.find("no interface button"), std::string::npos) << result.output;
}

TEST(ScreensPath, EveryScreenIsReachedAndLeftAgain) {
  testing_support::TestFolder folder("screens-path");
  const auto prefs = folder / "prefs.json";
  const auto trace = folder / "trace.jsonl";
  ExpectEveryPressTaken(runScript(folder.path(), kScript, prefs, trace));

  std::vector<std::string> screens;
  std::vector<std::string> dailyPaid;
  for (const Json& f : readTrace(trace)) {
    for (const Json& e : f["events"]) {
      if (e.contains("screen")) screens.push_back(e["screen"]);
      if (e.contains("log") && e["log"].get<std::string>().rfind("Daily ", 0) == 0)
        dailyPaid.push_back(e["log"]);
    }
  }
  EXPECT_EQ(screens, (std::vector<std::string>{"Splash", "Title", "Game", "Title"}));
  EXPECT_EQ(dailyPaid, std::vector<std::string>{"Daily 2026-03-01 streak 1, +100"});

  const Json stored = Json::parse(readFile(prefs));
  EXPECT_EQ(stored["MusicVolume"], 90);
  EXPECT_EQ(stored["EffectsVolume"], 80);
  EXPECT_EQ(stored["ReduceMotion"], 1);
  EXPECT_EQ(stored["RecordRuns"], 1);

  ExpectEveryPressTaken(runScript(folder.path(), kResetScript, prefs, trace));
  const Json reset = Json::parse(readFile(prefs));
  EXPECT_FALSE(reset.contains("RecordRuns"));
  EXPECT_FALSE(reset.contains("DailyStreak"));
  EXPECT_EQ(reset["MusicVolume"], 90);
  EXPECT_EQ(reset["privacy_policy"], 1);
}

}  // namespace
}  // namespace scenario
