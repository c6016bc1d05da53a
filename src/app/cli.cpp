/*
 * Turns the command line into filled Options, a help request or an error text, and builds the
 * usage text. One table of flags drives both: an entry holds a flag's name, its help and the
 * function that checks its value and stores it in Options. The words are read left to right, one
 * flag at a time, and the first problem ends the reading. Rules between flags are checked only
 * after the last word, since flags may come in any order. Failure travels as a returned text,
 * success as an empty optional; nothing here prints or exits.
 */
#include "app/cli.h"

#include <array>
#include <limits>
#include <set>
#include <string_view>

#include "app/text_numbers.h"
#include "meta/calendar_day.h"
#include "platform/render/render_scale.h"

namespace app {

namespace {

// What was expected, when something on the line is unusable.
using Problem = std::optional<std::string>;

// What a flag does with its value (empty for a switch).
using ApplyFlag = Problem (*)(Options&, std::string_view value);

// One row of kFlags. The views point at string literals, so they stay valid for the whole program.
// Since apply is a plain function pointer, a row's lambda cannot capture anything and reaches the
// session's settings only through the Options it is handed.
struct Flag {
  std::string_view name;
  std::string_view valueName;  // empty for a switch
  std::string_view help;
  ApplyFlag apply;
};

// A step shorter than this makes game time crawl (or, below a float's reach, stand still).
constexpr double kShortestStep = 0.0001;
// Both step limits are also spelled out in the help and error texts of --dt, so a change here has
// to be made there too.
constexpr double kLongestStep = 0.25;

// The result is stored before it is tested, so a bad date leaves the field empty; the error then
// makes parseCommandLine drop the whole Options.
Problem setDay(std::optional<int>& field, std::string_view value) {
  field = tr::ParseDay(value);
  if (!field) return "expected a date YYYY-MM-DD from 1970-01-01 on";
  return std::nullopt;
}

// Refuses only an empty value, as from --data ""; whether the path exists is not looked at here.
// The last parameter completes the message: "a folder" gives "expected a folder".
Problem setPath(std::optional<std::filesystem::path>& field, std::string_view value,
                std::string_view what) {
  if (value.empty()) return "expected " + std::string(what);
  field = std::filesystem::path(value);
  return std::nullopt;
}

// The table every lookup and the usage text come from; a new flag is one more entry.
const std::array<Flag, 20> kFlags{{
    {"--headless", "", "run without window, sound or GPU; needs --frames or --seconds",
     [](Options& o, std::string_view) -> Problem {
       o.headless = true;
       return std::nullopt;
     }},
    {"--frames", "N", "stop after N frames (N >= 1)",
     [](Options& o, std::string_view v) -> Problem {
       auto n = parseUnsigned(v);
       // The upper bound keeps the cast below in range: 9223372036854775808 is refused instead of
       // turning negative.
       if (!n || *n < 1 || *n > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
         return "expected a whole number of frames, at least 1";
       }
       o.frames = static_cast<int64_t>(*n);
       return std::nullopt;
     }},
    {"--seconds", "S", "stop after S seconds of game time (S >= the step, --dt)",
     [](Options& o, std::string_view v) -> Problem {
       auto s = parseReal(v);
       // The comparison with the step has to wait for checkCombination, because --dt may still
       // follow on the line.
       if (!s || *s <= 0) return "expected a number of seconds greater than 0";
       o.seconds = *s;
       return std::nullopt;
     }},
    {"--seed", "S", "random seed, 0 to 18446744073709551615 (default 1)",
     [](Options& o, std::string_view v) -> Problem {
       auto s = parseUnsigned(v);
       if (!s) return "expected a whole number from 0 to 18446744073709551615";
       o.seed = *s;
       return std::nullopt;
     }},
    {"--dt", "D", "fixed time step in seconds, 0.0001 <= D <= 0.25 (default 1/60)",
     [](Options& o, std::string_view v) -> Problem {
       auto d = parseReal(v);
       if (!d || *d < kShortestStep || *d > kLongestStep) {
         return "expected a time step in seconds from 0.0001 to 0.25";
       }
       o.dt = *d;
       return std::nullopt;
     }},
    {"--data", "DIR", "folder of the game's data (default: data)",
     [](Options& o, std::string_view v) { return setPath(o.dataDir, v, "a folder"); }},
    {"--prefs", "FILE", "preferences file to use instead of the default one",
     [](Options& o, std::string_view v) { return setPath(o.prefsFile, v, "a file name"); }},
    {"--input", "FILE", "replay the timed inputs of FILE (see below)",
     [](Options& o, std::string_view v) { return setPath(o.inputFile, v, "a file name"); }},
    {"--trace", "FILE", "write one JSON object per frame to FILE",
     [](Options& o, std::string_view v) { return setPath(o.traceFile, v, "a file name"); }},
    {"--screenshot", "FILE", "window: save the last frame as a PNG picture in FILE",
     [](Options& o, std::string_view v) { return setPath(o.screenshotFile, v, "a file name"); }},
    {"--render-scale", "S",
     "window: draw the 3D picture at S of the resolution, 0.6 <= S <= 1 (default: lower while "
     "frames run long)",
     [](Options& o, std::string_view v) -> Problem {
       auto s = parseReal(v);
       // The slack of 1e-6 keeps a typed 0.6 from being refused over a rounding difference. A
       // value let in this way is stored as given, not raised to kLowest.
       if (!s || *s < plat::RenderScale::kLowest - 1e-6 || *s > 1)
         return "expected a share from 0.6 to 1";
       o.renderScale = *s;
       return std::nullopt;
     }},
    {"--layout", "FILE", "window: write where the interface's texts lie to FILE, as they change",
     [](Options& o, std::string_view v) { return setPath(o.layoutFile, v, "a file name"); }},
    {"--bot", "", "the built-in player steers, jumps, rolls and presses the buttons",
     [](Options& o, std::string_view) -> Problem {
       o.bot = true;
       return std::nullopt;
     }},
    {"--bot-reaction", "S", "with --bot: act on the road as seen S seconds before (0 to 2)",
     [](Options& o, std::string_view v) -> Problem {
       auto s = parseReal(v);
       // 0 is accepted and means no delay, so checkCombination lets --bot-reaction 0 pass even
       // without --bot.
       if (!s || *s < 0 || *s > 2) return "expected a number of seconds from 0 to 2";
       o.botReaction = *s;
       return std::nullopt;
     }},
    {"--record", "FILE", "save the inputs of the session in FILE as an input script",
     [](Options& o, std::string_view v) { return setPath(o.recordFile, v, "a file name"); }},
    {"--check-data", "DIR",
     "load the data folder DIR, say of each item pattern whether it is passable",
     [](Options& o, std::string_view v) { return setPath(o.checkDataDir, v, "a folder"); }},
    {"--daily", "YYYY-MM-DD", "every run plays the daily road of that date",
     [](Options& o, std::string_view v) { return setDay(o.daily, v); }},
    {"--today", "YYYY-MM-DD", "take that date as today (daily runs, streaks)",
     [](Options& o, std::string_view v) { return setDay(o.today, v); }},
    {"--board", "URL", "offer runs to the leaderboard at URL (http://HOST:PORT)",
     [](Options& o, std::string_view v) -> Problem {
       // Which addresses a build can reach is its HTTP client's to say (main asks it).
       if (v.empty()) return "expected the board's address";
       o.board = std::string(v);
       return std::nullopt;
     }},
    {"--hints", "", "show the first-run hints the preferences have not learnt yet",
     [](Options& o, std::string_view) -> Problem {
       o.hints = true;
       return std::nullopt;
     }},
}};

// Matches whole names only: there are no abbreviations and no joined form, so --frames=10 is an
// unknown flag. The pointer returned leads into kFlags and stays valid.
const Flag* findFlag(std::string_view name) {
  for (const Flag& flag : kFlags) {
    if (flag.name == name) return &flag;
  }
  return nullptr;
}

// Help stands outside kFlags because it ends the parsing instead of setting an option; usageText
// therefore adds its line by hand.
bool isHelp(std::string_view arg) {
  return arg == "--help" || arg == "-h";
}

// Checks that need the whole line.
Problem checkCombination(const Options& o) {
  // Comparing with an Options that holds nothing but the folder catches other settings changed
  // from their defaults without listing the flags one by one.
  if (o.checkDataDir) {
    Options alone;
    alone.checkDataDir = o.checkDataDir;
    if (o != alone) return "--check-data takes no other flags";
  }
  if (o.botReaction > 0 && !o.bot) return "--bot-reaction needs --bot";
  // Past this check at most one of the two limits is set, so the session has a single rule for
  // where it ends.
  if (o.frames && o.seconds) return "--frames and --seconds cannot be used together";
  if (o.headless && !o.frames && !o.seconds) return "--headless needs --frames N or --seconds S";
  if (o.screenshotFile && o.headless) return "--screenshot needs the window: leave out --headless";
  if (o.renderScale && o.headless) return "--render-scale needs the window: leave out --headless";
  if (o.layoutFile && o.headless) return "--layout needs the window: leave out --headless";
  if (o.screenshotFile && !o.frames && !o.seconds)
    return "--screenshot needs --frames N or --seconds S (the last frame is saved)";
  // The comparison is on spelling and does not touch the disk: ./a.txt and a.txt count as the same
  // file, a relative and an absolute path do not.
  if (o.recordFile && o.inputFile &&
      o.recordFile->lexically_normal() == o.inputFile->lexically_normal())
    return "--record and --input name the same file";
  if (o.board && o.headless && !o.prefsFile)
    return "--board needs --prefs FILE with --headless: the board's token and the runs waiting "
           "for it are kept beside the preferences";
  // Equal values pass, as they make one step. With the default step of 1/60, --seconds 0.01 is
  // refused.
  if (o.seconds && *o.seconds < o.dt)
    return "--seconds is shorter than one step (--dt): not a single frame would run";
  // As a double, the largest int64_t rounds up to 2^63, which no longer fits the type, hence >=
  // below. For example, --seconds 1e15 with --dt 0.0001 comes to 1e19 frames, over the limit of
  // about 9.22e18.
  constexpr double kFrameLimit = static_cast<double>(std::numeric_limits<int64_t>::max());
  if (o.seconds && *o.seconds / o.dt >= kFrameLimit) {
    return "--seconds and --dt come to more frames than can be counted";
  }
  return std::nullopt;
}

// "  --frames N       stop after N frames (N >= 1)"
void appendUsageLine(std::string& text, std::string_view flag, std::string_view help) {
  // Counted from the start of the line, indent included: "  --frames N " takes 13 characters, so 6
  // more spaces bring the help to column 19.
  constexpr size_t kHelpColumn = 19;
  const size_t start = text.size();
  text.append("  ").append(flag).append(" ");
  // The test also keeps the unsigned subtraction from wrapping. A longer entry such as
  // --screenshot FILE, 20 characters with its spaces, gets no padding and keeps just the one space
  // before its help.
  if (text.size() - start < kHelpColumn) text.append(kHelpColumn - (text.size() - start), ' ');
  text.append(help).append("\n");
}

// Applies the flag at argv[i] and its value, leaving i on the last word used.
Problem readFlag(int argc, const char* const* argv, int& i, Options& options,
                 std::set<std::string_view>& seen) {
  const std::string_view arg = argv[i];
  const Flag* flag = findFlag(arg);
  // On an empty word substr(0, 1) is simply empty, so "" is reported as an unexpected argument,
  // not as a flag.
  if (!flag && arg.substr(0, 1) == "-") return "unknown flag '" + std::string(arg) + "'";
  if (!flag) return "unexpected argument '" + std::string(arg) + "'";
  // insert() reports false in second when the name is there already. The set keeps the table's
  // view of the name, and a repeat is refused before its value is looked at.
  if (!seen.insert(flag->name).second) return std::string(flag->name) + " given twice";
  std::string_view value;
  if (!flag->valueName.empty()) {
    // A following flag means the value was left out.
    if (i + 1 >= argc || std::string_view(argv[i + 1]).substr(0, 2) == "--") {
      return "missing " + std::string(flag->valueName) + " after " + std::string(flag->name);
    }
    // Moving i here makes the caller's loop skip the value. A single dash is let through, so
    // --seconds -1 reaches the flag's own check and gets its message about numbers greater than 0.
    value = argv[++i];
  }
  // A Problem is true when it holds a text, so this branch is the failure. The parts join into,
  // for example: --frames: expected a whole number of frames, at least 1, got 'x'.
  if (Problem expected = flag->apply(options, value)) {
    return std::string(flag->name) + ": " + *expected + ", got '" + std::string(value) + "'";
  }
  return std::nullopt;
}

}  // namespace

// Reading starts at 1 because argv[0] is the program's name. On a problem the half-filled Options
// are dropped, so a caller gets either a checked set or none.
ParseResult parseCommandLine(int argc, const char* const* argv) {
  Options options;
  std::set<std::string_view> seen;
  for (int i = 1; i < argc; ++i) {
    // Tested before each flag is read, so help wins over mistakes further along the line, while a
    // mistake before it is reported first.
    if (isHelp(argv[i])) return HelpRequest{};
    if (Problem problem = readFlag(argc, argv, i, options, seen)) return CommandLineError{*problem};
  }
  if (Problem problem = checkCombination(options)) return CommandLineError{*problem};
  return options;
}

// The option lines follow the order of kFlags, so a new entry appears without a change here.
std::string usageText() {
  std::string text =
      "Usage: tilerunner [options]\n"
      "Runs Tilerunner. With --headless the game runs seeded, on a fixed time step,\n"
      "with no window, sound or GPU; it exits with 0 unless the command line, the data\n"
      "or the input script is bad.\n"
      "\n"
      "Options:\n";
  for (const Flag& flag : kFlags) {
    std::string name(flag.name);
    if (!flag.valueName.empty()) name.append(" ").append(flag.valueName);
    appendUsageLine(text, name, flag.help);
  }
  appendUsageLine(text, "-h, --help", "print this help and exit");
  // This part is written by hand: changes to the input script's verbs, the recording files or the
  // summary line have to be carried over here.
  text +=
      "\n"
      "Input script (--input): one input per line, FRAME VERB ARGS. Frames count from 0\n"
      "and go in order; '#' starts a comment. An input at frame F is seen by frame F.\n"
      "  F key A|D|W|S|any down|up     a key goes down or up\n"
      "  F pointer down|move|up X Y    the pointer, in pixels, y growing upwards\n"
      "  F click NAME                  press the interface button of object NAME\n"
      "  F gui NAME                    press the immediate-mode button with id NAME\n"
      "  F ad reward|close|skip|fail   what the video advertisement on screen does\n"
      "  F hints on|off                first-run hints from frame F on (none without)\n"
      "\n"
      "--bot: the built-in player accepts the privacy notice, presses Play, steers, jumps and\n"
      "rolls, takes a revival when one is offered and starts a new run after the result.\n"
      "--hints: a player's first runs slow down at the first obstacles to show the gesture\n"
      "that passes them; the window shows them to a person playing, a headless session\n"
      "only with --hints or a script's 'hints on' line (recordings keep that line).\n"
      "--record FILE: saves the inputs of the session in FILE as an input script, and the\n"
      "preferences it started with in FILE.prefs; a window session then runs on the fixed\n"
      "step (--dt). Replay it with a copy of FILE.prefs, the same --seed and --dt:\n"
      "  tilerunner --headless --frames N --prefs COPY --input FILE\n"
      "A headless run ends with one line on standard output:\n"
      "  Summary: distance D, coins C, score S, deaths N, revivals R, runs U\n";
  return text;
}

}  // namespace app
