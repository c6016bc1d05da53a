/*
 * Pins down the text format of input scripts in both directions, and how the inputs are later
 * handed out by frame. Text goes through parseInputScript, or loadInputScript for a file on disk,
 * and comes out as ScriptLine values holding a frame, a line number and an input; formatScriptLine
 * goes the other way. ScriptPlayer takes such lines and answers which of them belong to a given
 * frame. A malformed script ends in a ScriptError whose wording is compared in full, so changing a
 * message in the parser means changing the tables here.
 */
#include "app/input_script.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/support/files.h"
#include "platform/test_folder.h"

namespace app {
namespace {

using Phase = PointerEvent::Phase;
using Outcome = AdEvent::Outcome;

// One script line with the frame and input it stands for. The parsing test uses it from text to
// value, the round-trip test in both directions.
struct GoodInput {
  std::string line;
  int64_t frame;
  ScriptInput input;
};

TEST(InputScript, ParsesEveryVerb) {
  // Frame 14 mixes tabs, repeated spaces and a trailing comment, and frame 15 ends in a carriage
  // return, as a line of a CRLF file does once split at the newline. A screen may be given as a
  // size alone or with all four insets. The last frame is the largest int64_t, one below the first
  // number refused in the malformed table.
  const std::vector<GoodInput> cases = {
      {"0 key A down", 0, KeyEvent{"A", true}},
      {"1 key D up", 1, KeyEvent{"D", false}},
      {"2 key W down", 2, KeyEvent{"W", true}},
      {"3 key S up", 3, KeyEvent{"S", false}},
      {"4 key any down", 4, KeyEvent{"any", true}},
      {"5 pointer down 10 20", 5, PointerEvent{Phase::Down, 10, 20}},
      {"6 pointer move -3.5 1e2", 6, PointerEvent{Phase::Move, -3.5f, 100}},
      {"7 pointer up 0.25 719", 7, PointerEvent{Phase::Up, 0.25f, 719}},
      {"8 click playButton", 8, ClickEvent{"playButton"}},
      {"9 gui Retry-1", 9, GuiEvent{"Retry-1"}},
      {"10 ad reward", 10, AdEvent{Outcome::Reward}},
      {"11 ad close", 11, AdEvent{Outcome::Close}},
      {"12 ad skip", 12, AdEvent{Outcome::Skip}},
      {"13 ad fail", 13, AdEvent{Outcome::Fail}},
      {"  14\tkey  A\tdown   # a tab, spaces and a comment", 14, KeyEvent{"A", true}},
      {"15 key D up\r", 15, KeyEvent{"D", false}},
      {"16 pause", 16, PauseEvent{}},
      {"17 screen 800 600", 17, ScreenEvent{800, 600}},
      {"18 screen 1 32768", 18, ScreenEvent{1, 32768}},
      {"19 screen 1170 2532 0 141 0 102", 19, ScreenEvent{1170, 2532, {0, 141, 0, 102}}},
      {"20 hints on", 20, HintsEvent{true}},
      {"21 hints off", 21, HintsEvent{false}},
      {"9223372036854775807 ad skip", INT64_MAX, AdEvent{Outcome::Skip}},
  };
  for (const GoodInput& c : cases) {
    const std::vector<ScriptLine> lines = parseInputScript(c.line, "moves.txt");
    // The checks below read lines[0], so a wrong count has to end the test here.
    ASSERT_EQ(lines.size(), 1u) << c.line;
    EXPECT_EQ(lines[0].frame, c.frame) << c.line;
    EXPECT_EQ(lines[0].lineNumber, 1) << c.line;
    // Compared through a bool, so a failure shows the script line and not the two values.
    EXPECT_TRUE(lines[0].input == c.input) << c.line;
  }
}

// The formatter has to give one exact spelling, and the parser has to turn it back into an equal
// input. Floats need enough digits for that: 0.1f is written as 0.1, but -10.0f / 3 takes eight
// digits, -3.3333333, since -3.333333 would read as a different float.
TEST(InputScript, WritesLinesThatReadBackAsTheSameInput) {
  const std::vector<GoodInput> cases = {
      {"12 key D down", 12, KeyEvent{"D", true}},
      {"0 key any up", 0, KeyEvent{"any", false}},
      {"40 pointer move 640 360.5", 40, PointerEvent{Phase::Move, 640, 360.5f}},
      {"41 pointer down 0.1 -3.3333333", 41, PointerEvent{Phase::Down, 0.1f, -10.0f / 3}},
      // The largest float, written so that it does not read as a little more.
      {"42 pointer up 3.402823466e+38 1e-07", 42, PointerEvent{Phase::Up, 3.4028235e38f, 1e-7f}},
      {"43 click PlayButton", 43, ClickEvent{"PlayButton"}},
      {"44 gui btnBuy", 44, GuiEvent{"btnBuy"}},
      {"45 pause", 45, PauseEvent{}},
      {"46 screen 390 844", 46, ScreenEvent{390, 844}},
      {"47 screen 2532 1170 141 0 141 63", 47, ScreenEvent{2532, 1170, {141, 0, 141, 63}}},
      {"0 hints on", 0, HintsEvent{true}},
      {"48 hints off", 48, HintsEvent{false}},
      {"9223372036854775807 ad fail", INT64_MAX, AdEvent{Outcome::Fail}},
  };
  for (const GoodInput& c : cases) {
    const std::string written = formatScriptLine(c.frame, c.input);
    EXPECT_EQ(written, c.line);
    // Reads the text just written rather than c.line, so the round trip is still tested when the
    // spelling differs from the table.
    const std::vector<ScriptLine> lines = parseInputScript(written, "recorded.txt");
    ASSERT_EQ(lines.size(), 1u) << written;
    EXPECT_EQ(lines[0].frame, c.frame) << written;
    EXPECT_TRUE(lines[0].input == c.input) << written;
  }
}

TEST(InputScript, SkipsCommentsAndBlankLinesButCountsThem) {
  const std::string text =
      "# a jump, then a swipe\n"
      "\n"
      "0 key W down\n"
      "   \t\n"
      "0 key W up # same frame\n"
      "   # indented comment\n"
      "30 pointer down 100 200\n"
      "31 pointer up 300 200";
  const std::vector<ScriptLine> lines = parseInputScript(text, "moves.txt");
  ASSERT_EQ(lines.size(), 4u);
  const std::vector<std::pair<int64_t, int>> frameAndLine = {{0, 3}, {0, 5}, {30, 7}, {31, 8}};
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].frame, frameAndLine[i].first) << i;
    EXPECT_EQ(lines[i].lineNumber, frameAndLine[i].second) << i;
  }
  EXPECT_TRUE(lines[1].input == ScriptInput(KeyEvent{"W", false}));
}

// A script without inputs is valid and gives an empty list rather than an error.
TEST(InputScript, EmptyAndCommentOnlyScriptsHaveNoInputs) {
  for (const char* text : {"", "\n\n", "# nothing\n  # at all\n"}) {
    EXPECT_TRUE(parseInputScript(text, "moves.txt").empty()) << text;
  }
}

// A script that must be refused and the whole text of its error. The script may have several
// lines, so the message also fixes which of them is blamed.
struct BadScript {
  std::string text;
  std::string message;
};

// A message names the file and line, what was expected, the words accepted after the frame number,
// if there are any, and the word found instead, or 'end of line' when the words ran out. For '3
// key A dwn' the accepted words are 'key A' and the word found is 'dwn'.
TEST(InputScript, RejectsMalformedLinesWithFileLineAndExpectation) {
  const std::string frame = "moves.txt:1: expected a frame number (a whole number from 0), got ";
  const std::string verb =
      "moves.txt:1: expected 'key', 'pointer', 'click', 'gui', 'ad', 'pause', 'screen' or 'hints', "
      "got ";
  const std::string width = "moves.txt:1: expected the width in pixels (1 to 32768) after ";
  const std::string height = "moves.txt:1: expected the height in pixels (1 to 32768) after ";
  // Limits are tested from just outside: 9223372036854775808 is one above the largest int64_t,
  // 32769 is one above the largest screen side, and 1e39 is beyond a float. In '3 click
  // #playButton' the # starts a comment, so no name is left. Insets come as four or none, and
  // opposite ones count together: on a width of 800 with a left inset of 400, a right inset of 400
  // leaves nothing and is refused. Equal frames may follow each other, but 4 after 5 may not.
  const std::vector<BadScript> cases = {
      {"x key A down", frame + "'x'"},
      {"-1 key A down", frame + "'-1'"},
      {"1.5 key A down", frame + "'1.5'"},
      {"9223372036854775808 key A down", frame + "'9223372036854775808'"},
      {"3", verb + "end of line"},
      {"3 jump", verb + "'jump'"},
      {"3 Key A down", verb + "'Key'"},
      {"3 key", "moves.txt:1: expected 'A', 'D', 'W', 'S' or 'any' after 'key', got end of line"},
      {"3 key a down", "moves.txt:1: expected 'A', 'D', 'W', 'S' or 'any' after 'key', got 'a'"},
      {"3 key A dwn", "moves.txt:1: expected 'down' or 'up' after 'key A', got 'dwn'"},
      {"3 key A", "moves.txt:1: expected 'down' or 'up' after 'key A', got end of line"},
      {"3 key A down now", "moves.txt:1: expected end of line after 'key A down', got 'now'"},
      {"3 hints", "moves.txt:1: expected 'on' or 'off' after 'hints', got end of line"},
      {"3 hints yes", "moves.txt:1: expected 'on' or 'off' after 'hints', got 'yes'"},
      {"3 hints on now", "moves.txt:1: expected end of line after 'hints on', got 'now'"},
      {"3 pointer drag 1 2",
       "moves.txt:1: expected 'down', 'move' or 'up' after 'pointer', got 'drag'"},
      {"3 pointer down",
       "moves.txt:1: expected the X position in pixels after 'pointer down', got end of line"},
      {"3 pointer down 1px 2",
       "moves.txt:1: expected the X position in pixels after 'pointer down', got '1px'"},
      {"3 pointer down 1",
       "moves.txt:1: expected the Y position in pixels after 'pointer down 1', got end of line"},
      {"3 pointer move 1 nan",
       "moves.txt:1: expected the Y position in pixels after 'pointer move 1', got 'nan'"},
      {"3 pointer move 1 1e39",
       "moves.txt:1: expected the Y position in pixels after 'pointer move 1', got '1e39'"},
      {"3 pointer up 1 2 3", "moves.txt:1: expected end of line after 'pointer up 1 2', got '3'"},
      {"3 click", "moves.txt:1: expected an object name after 'click', got end of line"},
      {"3 click #playButton",
       "moves.txt:1: expected an object name after 'click', got end of line"},
      {"3 click play button", "moves.txt:1: expected end of line after 'click play', got 'button'"},
      {"3 gui", "moves.txt:1: expected a button id after 'gui', got end of line"},
      {"3 gui Retry now", "moves.txt:1: expected end of line after 'gui Retry', got 'now'"},
      {"3 ad",
       "moves.txt:1: expected 'reward', 'close', 'skip' or 'fail' after 'ad', got end of line"},
      {"3 ad watch",
       "moves.txt:1: expected 'reward', 'close', 'skip' or 'fail' after 'ad', got 'watch'"},
      {"3 ad reward twice", "moves.txt:1: expected end of line after 'ad reward', got 'twice'"},
      {"3 pause now", "moves.txt:1: expected end of line after 'pause', got 'now'"},
      {"3 screen", width + "'screen', got end of line"},
      {"3 screen 0 600", width + "'screen', got '0'"},
      {"3 screen 800.5 600", width + "'screen', got '800.5'"},
      {"3 screen 800", height + "'screen 800', got end of line"},
      {"3 screen 800 32769", height + "'screen 800', got '32769'"},
      {"3 screen 800 -1", height + "'screen 800', got '-1'"},
      {"3 screen 800 600 2",
       "moves.txt:1: expected the top inset in whole pixels, less than the screen's side after "
       "'screen 800 600 2', got end of line"},
      {"3 screen 800 600 0 0 0 0 1",
       "moves.txt:1: expected end of line after 'screen 800 600 0 0 0 0', got '1'"},
      {"3 screen 800 600 800 0 0 0",
       "moves.txt:1: expected the left inset in whole pixels, less than the screen's side after "
       "'screen 800 600', got '800'"},
      {"3 screen 800 600 400 0 400 0",
       "moves.txt:1: expected the right inset in whole pixels, less than the screen's side after "
       "'screen 800 600 400 0', got '400'"},
      {"3 screen 800 600 0 2.5 0 0",
       "moves.txt:1: expected the top inset in whole pixels, less than the screen's side after "
       "'screen 800 600 0', got '2.5'"},
      {"# header\n\n0 key A down\n  # note\n0 jump",
       "moves.txt:5: expected 'key', 'pointer', 'click', 'gui', 'ad', 'pause', 'screen' or "
       "'hints', got 'jump'"},
      {"5 key A down\n5 key A up\n4 key D down",
       "moves.txt:3: expected frame 5 or later (inputs go in frame order), got '4'"},
      {"0 key A down\n12 key A up\n# later\n11 ad skip",
       "moves.txt:4: expected frame 12 or later (inputs go in frame order), got '11'"},
  };
  for (const BadScript& c : cases) {
    try {
      parseInputScript(c.text, "moves.txt");
      // Reached only if nothing was thrown; without it an accepted bad script would pass
      // unnoticed.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const ScriptError& error) {
      EXPECT_EQ(error.what(), c.message) << c.text;
    }
  }
}

TEST(InputScript, ErrorsAreRuntimeErrors) {
  // EXPECT_THROW also accepts a derived type, so this holds as long as the error can be caught as
  // a std::runtime_error.
  EXPECT_THROW(parseInputScript("0 jump", "a.txt"), std::runtime_error);
}

// Gives a test real files to load. GoogleTest builds a new fixture for each test, so tests don't
// share a folder_ object.
class InputScriptFile : public ::testing::Test {
 protected:
  // Returns the full path of the new file. The path comes back even when writing fails, since the
  // check records the failure and goes on.
  std::filesystem::path write(const std::string& name, const std::string& text) {
    std::string error;
    const auto path = folder_ / name;
    // ASSERT_TRUE would not compile here: it returns without a value, and this method has to
    // return a path.
    EXPECT_TRUE(plat::writeFileAtomic(path, text, &error)) << error;
    return path;
  }

  testing_support::TestFolder folder_{"script"};
};

TEST_F(InputScriptFile, LoadsAFile) {
  const auto path = write("moves.txt", "0 key A down\n2 click playButton\n");
  const std::vector<ScriptLine> lines = loadInputScript(path);
  // The newline at the end of the file must not add a third line.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].frame, 2);
  EXPECT_TRUE(lines[1].input == ScriptInput(ClickEvent{"playButton"}));
}

TEST_F(InputScriptFile, ErrorsNameTheFileAsGiven) {
  const auto path = write("bad.txt", "0 key A down\n1 key A dwn\n");
  try {
    loadInputScript(path);
    ADD_FAILURE() << "accepted";
  } catch (const ScriptError& error) {
    // The prefix is the whole path passed in, not just the file name, and the line number counts
    // from 1 within that file.
    EXPECT_EQ(error.what(), path.string() + ":2: expected 'down' or 'up' after 'key A', got 'dwn'");
  }
}

TEST_F(InputScriptFile, UnreadableFileIsAScriptErrorNamingIt) {
  // Nothing writes this file, so reading it has to fail.
  const auto path = folder_ / "missing.txt";
  try {
    loadInputScript(path);
    ADD_FAILURE() << "loaded a missing file";
  } catch (const ScriptError& error) {
    // Only the path is looked for; the rest of the wording is left open.
    EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
  }
}

// Builds a line with a fixed input, because the player tests tell lines apart by lineNumber alone.
ScriptLine lineAt(int64_t frame, int lineNumber) {
  return ScriptLine{frame, lineNumber, KeyEvent{"A", true}};
}

// Reduces the lines of one frame to their line numbers, in the order the player gives them, so one
// comparison covers both which lines came and their order.
std::vector<int> lineNumbersAt(const ScriptPlayer& player, int64_t frame) {
  std::vector<int> numbers;
  for (const ScriptLine& line : player.linesAt(frame))
    numbers.push_back(line.lineNumber);
  return numbers;
}

TEST(ScriptPlayer, HandsOutTheLinesOfEachFrameInOrder) {
  const ScriptPlayer player(
      {lineAt(0, 1), lineAt(0, 2), lineAt(3, 4), lineAt(7, 5), lineAt(7, 6), lineAt(7, 9)});
  // Frames before the first line, in a gap and after the last line give an empty list. Frame 0
  // comes again after frame 8, so an answer that relied on frames being asked in rising order
  // would fail.
  const std::vector<std::pair<int64_t, std::vector<int>>> cases = {
      {-1, {}}, {0, {1, 2}},    {1, {}}, {2, {}},     {3, {4}},
      {6, {}},  {7, {5, 6, 9}}, {8, {}}, {0, {1, 2}},  // asking again, or going back, gives the
                                                       // same lines
  };
  for (const auto& [frame, expected] : cases) {
    EXPECT_EQ(lineNumbersAt(player, frame), expected) << "frame " << frame;
  }
}

TEST(ScriptPlayer, SortsLinesByFrameKeepingTheOrderWithinAFrame) {
  const ScriptPlayer player({lineAt(5, 1), lineAt(2, 2), lineAt(5, 3), lineAt(2, 4)});
  EXPECT_EQ(lineNumbersAt(player, 2), (std::vector<int>{2, 4}));
  EXPECT_EQ(lineNumbersAt(player, 5), (std::vector<int>{1, 3}));
}

// Frame 0 is the lowest frame a script can name, and even there a player without lines answers
// with an empty list.
TEST(ScriptPlayer, EmptyScriptHasNothingAnyFrame) {
  const ScriptPlayer player({});
  EXPECT_TRUE(player.linesAt(0).empty());
}

}  // namespace
}  // namespace app
