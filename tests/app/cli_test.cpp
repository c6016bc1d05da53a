#include "app/cli.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace app {

// Readable failures for whole-options comparisons.
void PrintTo(const Options& o, std::ostream* out) {
  auto path = [](const std::optional<std::filesystem::path>& p) {
    return p ? p->string() : std::string("-");
  };
  *out << "{headless=" << o.headless << " frames=" << (o.frames ? std::to_string(*o.frames) : "-")
       << " seconds=" << (o.seconds ? std::to_string(*o.seconds) : "-") << " seed=" << o.seed
       << " dt=" << o.dt << " data=" << path(o.dataDir) << " prefs=" << path(o.prefsFile)
       << " input=" << path(o.inputFile) << " trace=" << path(o.traceFile) << " bot=" << o.bot
       << " record=" << path(o.recordFile) << " hints=" << o.hints << "}";
}

namespace {

ParseResult parse(const std::vector<std::string>& args) {
  std::vector<const char*> argv{"tilerunner"};
  for (const std::string& arg : args)
    argv.push_back(arg.c_str());
  return parseCommandLine(static_cast<int>(argv.size()), argv.data());
}

std::string describe(const std::vector<std::string>& args) {
  std::string text;
  for (const std::string& arg : args)
    text += " [" + arg + "]";
  return text;
}

struct GoodLine {
  std::vector<std::string> args;
  std::function<void(Options&)> expect;  // applied to the defaults
};

TEST(CommandLine, AcceptsGoodLines) {
  const std::vector<GoodLine> cases = {
      {{}, [](Options&) {}},
      {{"--headless", "--frames", "600"},
       [](Options& o) {
         o.headless = true;
         o.frames = 600;
       }},
      {{"--frames", "1", "--headless"},
       [](Options& o) {
         o.headless = true;
         o.frames = 1;
       }},
      {{"--headless", "--seconds", "2.5"},
       [](Options& o) {
         o.headless = true;
         o.seconds = 2.5;
       }},
      {{"--frames", "9223372036854775807"}, [](Options& o) { o.frames = INT64_MAX; }},
      {{"--seconds", "1e-3", "--dt", "0.001"},
       [](Options& o) {
         o.seconds = 0.001;
         o.dt = 0.001;
       }},
      {{"--seconds", "0.016666666666666666"}, [](Options& o) { o.seconds = 1.0 / 60; }},
      {{"--seconds", "1e15"}, [](Options& o) { o.seconds = 1e15; }},
      {{"--bot", "--bot-reaction", "0.25"},
       [](Options& o) {
         o.bot = true;
         o.botReaction = 0.25;
       }},
      {{"--check-data", "dir"}, [](Options& o) { o.checkDataDir = "dir"; }},
      {{"--render-scale", "0.6"}, [](Options& o) { o.renderScale = 0.6; }},
      {{"--render-scale", "1", "--frames", "5"},
       [](Options& o) {
         o.renderScale = 1;
         o.frames = 5;
       }},
      {{"--seed", "0"}, [](Options& o) { o.seed = 0; }},
      {{"--seed", "18446744073709551615"}, [](Options& o) { o.seed = UINT64_MAX; }},
      {{"--dt", "0.25"}, [](Options& o) { o.dt = 0.25; }},
      {{"--dt", "0.001"}, [](Options& o) { o.dt = 0.001; }},
      {{"--dt", "0.0001"}, [](Options& o) { o.dt = 0.0001; }},
      {{"--data", "levels/test", "--prefs", "p.json", "--input", "moves.txt", "--trace", "t.jsonl"},
       [](Options& o) {
         o.dataDir = "levels/test";
         o.prefsFile = "p.json";
         o.inputFile = "moves.txt";
         o.traceFile = "t.jsonl";
       }},
      {{"--input", "-moves.txt"}, [](Options& o) { o.inputFile = "-moves.txt"; }},
      {{"--layout", "texts.jsonl", "--trace", "t.jsonl"},
       [](Options& o) {
         o.layoutFile = "texts.jsonl";
         o.traceFile = "t.jsonl";
       }},
      {{"--headless", "--seconds", "60", "--bot"},
       [](Options& o) {
         o.headless = true;
         o.seconds = 60;
         o.bot = true;
       }},
      {{"--record", "session.txt", "--bot"},
       [](Options& o) {
         o.recordFile = "session.txt";
         o.bot = true;
       }},
      {{"--input", "a/moves.txt", "--record", "b/moves.txt"},
       [](Options& o) {
         o.inputFile = "a/moves.txt";
         o.recordFile = "b/moves.txt";
       }},
      {{"--board", "http://127.0.0.1:8081"}, [](Options& o) { o.board = "http://127.0.0.1:8081"; }},
      {{"--board", "http://board.example"}, [](Options& o) { o.board = "http://board.example"; }},
      {{"--headless", "--frames", "9", "--prefs", "p.json", "--board", "http://localhost:1"},
       [](Options& o) {
         o.headless = true;
         o.frames = 9;
         o.prefsFile = "p.json";
         o.board = "http://localhost:1";
       }},
      {{"--headless", "--frames", "10", "--hints"},
       [](Options& o) {
         o.headless = true;
         o.frames = 10;
         o.hints = true;
       }},
  };
  for (const GoodLine& c : cases) {
    Options expected;
    c.expect(expected);
    const ParseResult result = parse(c.args);
    const Options* options = std::get_if<Options>(&result);
    ASSERT_NE(options, nullptr) << describe(c.args) << ": "
                                << std::get<CommandLineError>(result).message;
    EXPECT_EQ(*options, expected) << describe(c.args);
  }
}

TEST(CommandLine, DefaultsAreSeedOneAndSixtiethStep) {
  const Options options = std::get<Options>(parse({}));
  EXPECT_FALSE(options.headless);
  EXPECT_EQ(options.seed, 1u);
  EXPECT_DOUBLE_EQ(options.dt, 1.0 / 60.0);
  EXPECT_FALSE(options.dataDir.has_value());
  EXPECT_FALSE(options.frames.has_value());
  EXPECT_FALSE(options.seconds.has_value());
}

TEST(CommandLine, HelpWinsOverEverythingAfterAGoodStart) {
  const std::vector<std::vector<std::string>> cases = {
      {"--help"}, {"-h"}, {"--headless", "--help"}, {"--seed", "3", "-h", "--bogus"}};
  for (const auto& args : cases) {
    EXPECT_TRUE(std::holds_alternative<HelpRequest>(parse(args))) << describe(args);
  }
}

struct BadLine {
  std::vector<std::string> args;
  std::string message;
};

TEST(CommandLine, RejectsBadLinesNamingTheFlag) {
  const std::string frames = "--frames: expected a whole number of frames, at least 1, got ";
  const std::string seconds = "--seconds: expected a number of seconds greater than 0, got ";
  const std::string seed = "--seed: expected a whole number from 0 to 18446744073709551615, got ";
  const std::string dt = "--dt: expected a time step in seconds from 0.0001 to 0.25, got ";
  const std::string noFrame =
      "--seconds is shorter than one step (--dt): not a single frame would run";
  const std::vector<BadLine> cases = {
      {{"--bogus"}, "unknown flag '--bogus'"},
      {{"-x"}, "unknown flag '-x'"},
      {{"--frames=10"}, "unknown flag '--frames=10'"},
      {{"run"}, "unexpected argument 'run'"},
      {{"--frames"}, "missing N after --frames"},
      {{"--frames", "--headless"}, "missing N after --frames"},
      {{"--trace"}, "missing FILE after --trace"},
      {{"--data"}, "missing DIR after --data"},
      {{"--frames", "0"}, frames + "'0'"},
      {{"--frames", "-3"}, frames + "'-3'"},
      {{"--frames", "12x"}, frames + "'12x'"},
      {{"--frames", "1.5"}, frames + "'1.5'"},
      {{"--frames", ""}, frames + "''"},
      {{"--frames", "9223372036854775808"}, frames + "'9223372036854775808'"},
      {{"--seconds", "0"}, seconds + "'0'"},
      {{"--seconds", "-1"}, seconds + "'-1'"},
      {{"--seconds", "2s"}, seconds + "'2s'"},
      {{"--seconds", " 2"}, seconds + "' 2'"},
      {{"--seconds", "inf"}, seconds + "'inf'"},
      {{"--seconds", "nan"}, seconds + "'nan'"},
      {{"--seconds", "1e999"}, seconds + "'1e999'"},
      {{"--seed", "-1"}, seed + "'-1'"},
      {{"--seed", "+1"}, seed + "'+1'"},
      {{"--seed", "18446744073709551616"}, seed + "'18446744073709551616'"},
      {{"--seed", "0x10"}, seed + "'0x10'"},
      {{"--dt", "0"}, dt + "'0'"},
      {{"--dt", "0.2501"}, dt + "'0.2501'"},
      {{"--dt", "-0.01"}, dt + "'-0.01'"},
      {{"--dt", "1/60"}, dt + "'1/60'"},
      {{"--dt", "1e-300"}, dt + "'1e-300'"},
      {{"--dt", "0.000099"}, dt + "'0.000099'"},
      {{"--seconds", "1e-300"}, noFrame},
      {{"--seconds", "0.0166"}, noFrame},
      {{"--seconds", "0.01", "--dt", "0.02"}, noFrame},
      {{"--data", ""}, "--data: expected a folder, got ''"},
      {{"--record"}, "missing FILE after --record"},
      {{"--record", "--bot"}, "missing FILE after --record"},
      {{"--record", ""}, "--record: expected a file name, got ''"},
      {{"--bot", "yes"}, "unexpected argument 'yes'"},
      {{"--bot", "--bot"}, "--bot given twice"},
      {{"--hints", "--hints"}, "--hints given twice"},
      {{"--hints", "on"}, "unexpected argument 'on'"},
      {{"--input", "moves.txt", "--record", "./moves.txt"},
       "--record and --input name the same file"},
      {{"--prefs", ""}, "--prefs: expected a file name, got ''"},
      {{"--seed", "1", "--seed", "2"}, "--seed given twice"},
      {{"--headless", "--frames", "1", "--headless"}, "--headless given twice"},
      {{"--trace", "a", "--trace", "a"}, "--trace given twice"},
      {{"--bot-reaction", "0.25"}, "--bot-reaction needs --bot"},
      {{"--headless", "--frames", "5", "--layout", "texts.jsonl"},
       "--layout needs the window: leave out --headless"},
      {{"--layout", ""}, "--layout: expected a file name, got ''"},
      {{"--bot", "--bot-reaction", "3"},
       "--bot-reaction: expected a number of seconds from 0 to 2, got '3'"},
      {{"--render-scale", "0.5"}, "--render-scale: expected a share from 0.6 to 1, got '0.5'"},
      {{"--render-scale", "1.01"}, "--render-scale: expected a share from 0.6 to 1, got '1.01'"},
      {{"--headless", "--frames", "5", "--render-scale", "0.8"},
       "--render-scale needs the window: leave out --headless"},
      {{"--headless"}, "--headless needs --frames N or --seconds S"},
      {{"--headless", "--seed", "4"}, "--headless needs --frames N or --seconds S"},
      {{"--headless", "--frames", "5", "--seconds", "1"},
       "--frames and --seconds cannot be used together"},
      {{"--frames", "5", "--seconds", "1"}, "--frames and --seconds cannot be used together"},
      {{"--seconds", "1e300"}, "--seconds and --dt come to more frames than can be counted"},
      {{"--dt", "0.0001", "--seconds", "1e15"},
       "--seconds and --dt come to more frames than can be counted"},
      {{"--board"}, "missing URL after --board"},
      {{"--board", ""}, "--board: expected the board's address, got ''"},
      {{"--headless", "--frames", "9", "--board", "http://localhost:1"},
       "--board needs --prefs FILE with --headless: the board's token and the runs waiting for "
       "it are kept beside the preferences"},
  };
  for (const BadLine& c : cases) {
    const ParseResult result = parse(c.args);
    const auto* error = std::get_if<CommandLineError>(&result);
    ASSERT_NE(error, nullptr) << describe(c.args) << " was accepted";
    EXPECT_EQ(error->message, c.message) << describe(c.args);
  }
}

TEST(CommandLine, UsageDocumentsEveryFlag) {
  const std::string usage = usageText();
  for (const char* flag :
       {"--headless", "--frames N", "--seconds S", "--seed S", "--dt D", "--data DIR",
        "--prefs FILE", "--input FILE", "--trace FILE", "--layout FILE", "--bot", "--record FILE",
        "--board URL", "--hints", "-h", "--help"}) {
    EXPECT_NE(usage.find(flag), std::string::npos) << flag;
  }
}

}  // namespace
}  // namespace app
