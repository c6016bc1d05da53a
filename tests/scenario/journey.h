#pragma once
// The scripted first session the scenario tests follow: a player who has never accepted the
// privacy notice but holds 1000 saved coins launches the game on a road made for the test,
// accepts the notice, presses Play, changes lanes (keys and a swipe), jumps, collects a power-up
// and coins, runs into a wall of obstacles, revives for 400 coins, dies again at the same wall,
// lets the save-me countdown run out and gets the result.
//
// Road, every tile alike (slot s of the first tile lies at z = 47 - s; the runner starts at
// z = -5 at 5 units per second): a double-jump power-up at slot 28 and coins at slots 20 to 24 in
// the middle lane, plain obstacles across the three lanes at slot 8.

#include <filesystem>
#include <fstream>
#include <string>

#include "scenario/scenario_support.h"

namespace scenario {

constexpr int kJourneyFrames = 1900;
constexpr int kStoredCoins = 1000;
constexpr int kFirstRevivalPrice = 400;

// Frames of the script's inputs.
constexpr int kPrivacyClick = 200, kPlayClick = 230;
constexpr int kRightKey = 260, kSwipeLeft = 300, kSwipeMove = 302, kJumpKey = 340;
constexpr int kCoinRevivalClick = 930;

inline const char* kJourneyScript =
    "# the first session\n"
    "200 click PrivacyContinueButton\n"
    "230 click PlayButton\n"
    "260 key D down\n"
    "266 key D up\n"
    "300 pointer down 640 360     # a swipe to the left\n"
    "302 pointer move 600 362\n"
    "304 pointer up 600 362\n"
    "340 key W down\n"
    "346 key W up\n"
    "930 click SaveMeCoinButton   # within the first save-me countdown\n";

struct JourneyFiles {
  std::filesystem::path data, script, prefs, trace;
};

// Writes the data folder, the script and the preferences into `folder`.
inline JourneyFiles prepareJourney(const std::filesystem::path& folder) {
  JourneyFiles files{folder / "data", folder / "first-session.txt", folder / "prefs.json",
                     folder / "trace.jsonl"};
  RoadPattern road;
  road["itemType_Left"] = {{8, "Obstacle"}};
  road["itemType_Middle"] = slots(20, 24, "Coin");
  road["itemType_Middle"][28] = "ItemJump";
  road["itemType_Middle"][8] = "Obstacle";
  road["itemType_Right"] = {{8, "Obstacle"}};
  writeDataWithRoad(files.data, road);
  std::ofstream(files.script) << kJourneyScript;
  std::ofstream(files.prefs) << "{\"Coin\": " << kStoredCoins << "}\n";
  return files;
}

// The program's arguments for the journey, writing its trace to `trace`.
inline std::string journeyArguments(const JourneyFiles& files, const std::filesystem::path& prefs,
                                    const std::filesystem::path& trace) {
  return "--headless --frames " + std::to_string(kJourneyFrames) + " --data " +
         files.data.string() + " --prefs " + prefs.string() + " --input " + files.script.string() +
         " --trace " + trace.string();
}

}  // namespace scenario
