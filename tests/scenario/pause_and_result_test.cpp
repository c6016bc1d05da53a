// Through the tilerunner program, on the journey's road: the runner dies at the wall, the window
// asks for a pause a second into the save-me countdown, the player comes back four seconds later
// and lets the rest of the countdown run out; after the result the pause button, the window's
// pause and every panel button are pressed. The countdown stood still while paused, and the
// result was shown and the coins banked once.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/test_folder.h"
#include "scenario/journey.h"

namespace scenario {
namespace {

constexpr int kFrames = 1500;
constexpr int kPause = 931, kResume = 1200;

const char* const kScript =
    "200 click PrivacyContinueButton\n"
    "230 click PlayButton\n"
    "931 pause                     # Escape a second into the save-me countdown\n"
    "1200 click ResumeButton\n"
    "1400 click PauseButton        # the result is up from here on\n"
    "1402 click GiveUpButton\n"
    "1404 pause                    # Escape, loss of focus, a hidden page\n"
    "1406 click ResumeButton\n"
    "1408 click PauseRestartButton\n"
    "1410 click GiveUpButton\n";

TEST(PauseAndResult, TheCountdownWaitsForThePauseAndTheResultBanksOnce) {
  testing_support::TestFolder folder("pause-and-result");
  const JourneyFiles files = prepareJourney(folder.path());
  std::ofstream(files.script) << kScript;
  const Result result =
      runProgram("--headless --frames " + std::to_string(kFrames) + " --data " +
                 files.data.string() + " --prefs " + files.prefs.string() + " --input " +
                 files.script.string() + " --trace " + files.trace.string());
  ASSERT_EQ(result.exitCode, 0) << result.output;
  const Trace trace = readTrace(files.trace);
  ASSERT_EQ(trace.size(), static_cast<size_t>(kFrames));

  const auto shown = [&](const char* panel, int from) {
    return firstFrame(
        trace, [&](const Json& f) { return panelEvent(f, panel, true); }, from);
  };
  const int saveMe = shown("savemeGroup", 0);
  ASSERT_GT(saveMe, 0);
  ASSERT_LT(saveMe, kPause) << "the script pauses within the countdown";
  EXPECT_TRUE(panelEvent(trace[kPause], "pauseGroup", true));
  EXPECT_EQ(shown("savemeGroup", saveMe + 1), kResume) << "Resume brings the panel back";
  const int resultShown = shown("resultGroup", 0);
  const int left = saveMe + 180 - kPause;
  EXPECT_NEAR(resultShown, kResume + left, 1) << "the countdown's time left when paused";
  EXPECT_EQ(shown("resultGroup", resultShown + 1), -1) << "shown once";
  EXPECT_EQ(firstFrame(
                trace, [](const Json& f) { return panelEvent(f, "resultGroup", false); },
                resultShown + 1),
            -1)
      << "and never left but by Restart or Exit";
  EXPECT_EQ(shown("pauseGroup", resultShown), -1) << "no pause after the result";

  int saves = 0;
  for (const Json& frame : trace)
    for (const Json& e : frame["events"])
      if (e.contains("log") && e["log"].get<std::string>().rfind("SaveCoin", 0) == 0) ++saves;
  EXPECT_EQ(saves, 1);
  const int banked = kStoredCoins + static_cast<int>(trace[resultShown]["coin"].get<float>());
  EXPECT_EQ(Json::parse(readFile(files.prefs))["Coin"], banked);
  EXPECT_FALSE(trace.back()["life"].get<float>() > 0) << "the run stayed over";
}

}  // namespace
}  // namespace scenario
