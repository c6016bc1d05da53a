/*
 * Checks the trace from single JSON values up to the file on disk. A TraceFrame goes through
 * formatTraceLine, which must give one JSON object with fixed key order, and TraceFile puts one
 * such line per frame into a file. The string and number writers are also tested alone, since
 * escaping and rounding decide the exact text of each line. exampleFrame supplies the filled-in
 * frame that the full-line, non-finite and file tests share, so a change to it alters what they
 * expect.
 */
#include "app/trace_writer.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/json_text.h"
#include "platform/support/files.h"
#include "platform/test_folder.h"

namespace app {
namespace {

using Kind = TraceEvent::Kind;

TraceFrame exampleFrame() {
  TraceFrame f;
  f.frame = 301;
  // 301 / 60 is 5.01666..., which the line shows as 5.0167, so this value also exercises the
  // rounding.
  f.t = 301.0 / 60.0;
  f.screen = "Game";
  // 0.1f widens to about 0.10000000149 as a double; rounding to four decimals is what brings it
  // back to 0.1 in the line.
  f.runner = glm::vec3(0.1f, 0.0f, 12.5f);
  f.lane = "Right";
  f.anim = "TurnRight";
  f.speed = 5.0f;
  f.distance = 12.5f;
  f.coin = 3.0f;
  f.life = 1.0f;
  f.revivalCount = 0;
  // One event of each kind used here, in the order the array must keep. The panel event alone
  // carries a flag, written as an extra "shown" key.
  f.events = {{Kind::Sound, "Step"},
              {Kind::Log, "Hit"},
              {Kind::Screen, "Title"},
              {Kind::Panel, "savemeGroup", true},
              {Kind::Item, "Coin"}};
  return f;
}

TEST(TraceLine, WritesAFullFrameWithKeysInOrder) {
  EXPECT_EQ(formatTraceLine(exampleFrame()),
            R"({"frame":301,"t":5.0167,"screen":"Game",)"
            R"("runner":{"x":0.1,"y":0.0,"z":12.5},"lane":"Right","anim":"TurnRight",)"
            R"("speed":5.0,"distance":12.5,"coin":3.0,"life":1.0,"revivalCount":0,)"
            R"("events":[{"sound":"Step"},{"log":"Hit"},{"screen":"Title"},)"
            R"({"panel":"savemeGroup","shown":true},{"item":"Coin"}]})");
}

TEST(TraceLine, WritesNullForAbsentValues) {
  // Only the number and the time are set. The other fields stay absent and must appear as null,
  // not be dropped, so a reader finds the same keys in each line.
  TraceFrame f;
  f.frame = 0;
  f.t = 0;
  EXPECT_EQ(formatTraceLine(f),
            R"({"frame":0,"t":0.0,"screen":null,"runner":null,"lane":null,"anim":null,)"
            R"("speed":null,"distance":null,"coin":null,"life":null,"revivalCount":null,)"
            R"("events":[]})");
}

TEST(TraceLine, WritesAFrameWithNoRunner) {
  TraceFrame f;
  f.frame = 12;
  f.t = 0.2;
  f.screen = "Title";
  // A zero that is present differs from an absent value: it is written as 0.0 here, while the
  // unset runner, lane and animation are null.
  f.speed = 0.0f;
  f.distance = 0.0f;
  f.coin = 0.0f;
  f.life = 3.0f;
  f.revivalCount = 4;
  f.events = {{Kind::Panel, "pauseGroup", false}, {Kind::Screen, "Title"}};
  EXPECT_EQ(formatTraceLine(f),
            R"({"frame":12,"t":0.2,"screen":"Title","runner":null,"lane":null,"anim":null,)"
            R"("speed":0.0,"distance":0.0,"coin":0.0,"life":3.0,"revivalCount":4,)"
            R"("events":[{"panel":"pauseGroup","shown":false},{"screen":"Title"}]})");
}

TEST(TraceLine, EscapesTextEverywhere) {
  TraceFrame f;
  f.frame = 1;
  f.t = 1;
  f.screen = "a\"b";
  f.lane = "back\\slash";
  f.events = {{Kind::Log, "line\none\ttab"}};
  // The expected parts below are raw strings, so \n in them is a backslash and a letter, as JSON
  // needs it. A real line break would split the frame over two lines of the file.
  const std::string line = formatTraceLine(f);
  EXPECT_NE(line.find(R"("screen":"a\"b")"), std::string::npos) << line;
  EXPECT_NE(line.find(R"("lane":"back\\slash")"), std::string::npos) << line;
  EXPECT_NE(line.find(R"({"log":"line\none\ttab"})"), std::string::npos) << line;
}

TEST(JsonText, EscapesStrings) {
  // The text with a zero byte is built with its length, 5, because a plain literal would end at
  // that byte. The byte 0x7f, UTF-8 bytes and the slash pass through unescaped.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", R"("")"},
      {"plain", R"("plain")"},
      {"say \"hi\"", R"("say \"hi\"")"},
      {"C:\\data", R"("C:\\data")"},
      {"a\nb\rc\td\be\ff", R"("a\nb\rc\td\be\ff")"},
      {std::string("nul\0x", 5), R"("nul\u0000x")"},
      {"\x01\x1f", R"("\u0001\u001f")"},
      {"\x7f", "\"\x7f\""},
      {"caf\xc3\xa9", "\"caf\xc3\xa9\""},
      {"/", R"("/")"},
  };
  for (const auto& [text, expected] : cases) {
    // Starting from a bracket shows that the function appends to the text and does not replace it.
    std::string out = "[";
    appendJsonString(out, text);
    EXPECT_EQ(out, "[" + expected) << text;
  }
}

TEST(JsonText, FormatsNumbersAtFourDecimalsTrimmed) {
  const double inf = std::numeric_limits<double>::infinity();
  // Numbers are rounded to four decimals and lose trailing zeros down to one. The sign is settled
  // after rounding: -0.00004 becomes 0.0, but -0.00006 becomes -0.0001.
  const std::vector<std::pair<double, std::string>> cases = {
      {5.0, "5.0"},
      {0.1, "0.1"},
      {0.1f, "0.1"},
      {12.5, "12.5"},
      {301.0 / 60.0, "5.0167"},
      {3.14159265, "3.1416"},
      {100, "100.0"},
      {-2.5, "-2.5"},
      {-0.25, "-0.25"},
      {0.0, "0.0"},
      {-0.0, "0.0"},
      {-0.00004, "0.0"},
      {-0.00006, "-0.0001"},
      {0.00004, "0.0"},
      {0.99996, "1.0"},
      {1234567.125, "1234567.125"},
      {1e20, "100000000000000000000.0"},
      {std::numeric_limits<float>::max(), "340282346638528859811704183484516925440.0"},
      {std::nan(""), "null"},
      {inf, "null"},
      {-inf, "null"},
  };
  for (const auto& [value, expected] : cases) {
    std::string out;
    appendJsonNumber(out, value);
    EXPECT_EQ(out, expected) << value;
  }
}

TEST(JsonText, PrintsTheLargestDoubleWhole) {
  std::string out;
  appendJsonNumber(out, std::numeric_limits<double>::max());
  // The largest double has 309 digits before the point, and ".0" adds two characters; a fixed
  // buffer sized for ordinary numbers would not hold it.
  EXPECT_EQ(out.size(), 309u + 2u);
  EXPECT_EQ(out.substr(0, 6), "179769");
  EXPECT_EQ(out.substr(out.size() - 2), ".0");
}

TEST(TraceLine, NonFiniteRunStateIsNull) {
  TraceFrame f = exampleFrame();
  f.speed = std::numeric_limits<float>::quiet_NaN();
  // Only the bad coordinate becomes null; the runner object and its other two coordinates stay.
  f.runner->y = std::numeric_limits<float>::infinity();
  const std::string line = formatTraceLine(f);
  EXPECT_NE(line.find(R"("runner":{"x":0.1,"y":null,"z":12.5})"), std::string::npos) << line;
  EXPECT_NE(line.find(R"("speed":null,)"), std::string::npos) << line;
}

class TraceFileTest : public ::testing::Test {
 protected:
  testing_support::TestFolder folder_{"trace"};
};

TEST_F(TraceFileTest, WritesOneLinePerFrame) {
  const auto path = folder_ / "trace.jsonl";
  TraceFrame second = exampleFrame();
  second.frame = 302;
  second.events.clear();
  {
    // The writer goes out of scope before the file is read, so the check does not depend on lines
    // reaching the disk while it is still open.
    TraceFile trace;
    std::string error;
    ASSERT_TRUE(trace.open(path, &error)) << error;
    trace.write(exampleFrame());
    trace.write(second);
  }
  std::string error;
  const auto text = plat::readTextFile(path, &error);
  ASSERT_TRUE(text.has_value()) << error;
  EXPECT_EQ(*text, formatTraceLine(exampleFrame()) + "\n" + formatTraceLine(second) + "\n");
}

TEST_F(TraceFileTest, ReportsAFileThatCannotBeCreated) {
  // The parent folder is never made, so creating the file must fail, and the message has to
  // contain the full path.
  const auto path = folder_.path() / "no-such-folder" / "trace.jsonl";
  TraceFile trace;
  std::string error;
  EXPECT_FALSE(trace.open(path, &error));
  EXPECT_NE(error.find(path.string()), std::string::npos) << error;
}

}  // namespace
}  // namespace app
