#pragma once
// The program's command line: what to run, for how long, with which seed, files and folders.
// Parsing never prints or exits; main does, with exit code 0 for help and 2 for a bad line.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace app {

struct Options {
  bool headless = false;
  std::optional<int64_t> frames;  // stop after this many frames ...
  std::optional<double> seconds;  // ... or after this much game time
  uint64_t seed = 1;
  double dt = 1.0 / 60.0;                          // the fixed step of a headless run, in seconds
  std::optional<std::filesystem::path> dataDir;    // none: the caller's default data folder
  std::optional<std::filesystem::path> prefsFile;  // none: the default preferences store
  std::optional<std::filesystem::path> inputFile;  // an input script to replay
  std::optional<std::filesystem::path> traceFile;  // where to write the per-frame trace
  std::optional<std::filesystem::path> screenshotFile;  // window: PNG of the last frame
  std::optional<double> renderScale;  // window: the 3D picture's share of the resolution, fixed
  std::optional<std::filesystem::path> layoutFile;  // window: where the texts lie
  bool bot = false;                                 // the built-in player steers
  double botReaction = 0;  // seconds by which the built-in player acts late in a run
  std::optional<std::filesystem::path> recordFile;    // where to save the inputs as a script
  std::optional<std::filesystem::path> checkDataDir;  // judge this data folder and exit
  std::optional<int> daily;          // every run plays this day's road (days since 1970-01-01)
  std::optional<int> today;          // the day taken as today (none: the system's UTC date)
  std::optional<std::string> board;  // the leaderboard's address, "http://HOST:PORT"
  bool hints = false;  // the session shows the first-run hints (see app/session_hints.h)

  bool operator==(const Options&) const = default;
};

struct HelpRequest {};

struct CommandLineError {
  std::string message;  // one line naming the flag, without the program name
};

using ParseResult = std::variant<Options, HelpRequest, CommandLineError>;

// argv[0] is the program's name and is skipped.
ParseResult parseCommandLine(int argc, const char* const* argv);

// Every flag with its value and meaning, for --help and after an error.
std::string usageText();

}  // namespace app
