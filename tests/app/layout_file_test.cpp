/*
 * Checks the text of a layout line and when LayoutFile adds one to its file. formatLayoutLine
 * turns a frame, a screen and its text boxes into one line of JSON; LayoutFile writes such a line
 * only when the screen or the texts differ from the frame before. It is opened first, and a failed
 * write is reported by close.
 */
#include "app/layout_file.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/support/files.h"
#include "platform/test_folder.h"

namespace app {
namespace {

const plat::ScreenSize kPhone{780, 1688, {0, 94, 0, 68}};
// The quotes and the newline have to be escaped in the JSON. The fractions are exact in binary, so
// they print without rounding.
const std::vector<plat::TextBox> kTitle = {{"PLAY", {290.5f, 1202, 199, 48}},
                                           {"Say \"hi\"\n", {10, 20.25f, 30, 40}}};

TEST(LayoutLine, WritesTheScreenItsEdgesAndEveryTextBox) {
  EXPECT_EQ(formatLayoutLine(240, kPhone, kTitle),
            R"({"layout":{"frame":240,"screen":[780,1688],"safe":[0.0,94.0,0.0,68.0],)"
            R"("texts":[{"text":"PLAY","box":[290.5,1202.0,199.0,48.0]},)"
            R"({"text":"Say \"hi\"\n","box":[10.0,20.25,30.0,40.0]}]}})");
  EXPECT_EQ(formatLayoutLine(-1, {1280, 720, {}}, {}),
            R"({"layout":{"frame":-1,"screen":[1280,720],"safe":[0.0,0.0,0.0,0.0],"texts":[]}})");
}

TEST(LayoutFile, WritesAFrameOnlyWhenItsScreenOrTextsChanged) {
  testing_support::TestFolder folder("layout");
  std::vector<plat::TextBox> moved = kTitle;
  moved[1].extent.x += 1;
  const plat::ScreenSize turned{1688, 780, {}};
  {
    LayoutFile layout;
    std::string error;
    ASSERT_TRUE(layout.open(folder / "layout.jsonl", &error)) << error;
    layout.write(1, kPhone, kTitle);
    layout.write(2, kPhone, kTitle);
    layout.write(3, kPhone, moved);
    layout.write(4, turned, moved);
    layout.write(5, turned, moved);
    ASSERT_TRUE(layout.close(&error)) << error;
  }
  std::string error;
  const auto text = plat::readTextFile(folder / "layout.jsonl", &error);
  ASSERT_TRUE(text) << error;
  // Frames 2 and 5 repeat the frame before them, so only 1, 3 and 4 leave a line.
  EXPECT_EQ(*text, formatLayoutLine(1, kPhone, kTitle) + "\n" + formatLayoutLine(3, kPhone, moved) +
                       "\n" + formatLayoutLine(4, turned, moved) + "\n");
}

TEST(LayoutFile, AFailedWriteIsReportedAtTheEndAsTheLayouts) {
  LayoutFile layout;
  std::string error;
  // On Linux this device opens normally but refuses writes for lack of space.
  ASSERT_TRUE(layout.open("/dev/full", &error)) << error;
  for (int frame = 0; frame < 2000; ++frame) {
    // The text changes with the frame, since a repeated one would not be written.
    const std::vector<plat::TextBox> counter = {{std::to_string(frame), {0, 0, 10, 10}}};
    layout.write(frame, kPhone, counter);
  }
  EXPECT_FALSE(layout.close(&error));
  // Searching back from position 0 can match only at the start of the message.
  EXPECT_EQ(error.rfind("--layout ", 0), 0u) << error;
}

}  // namespace
}  // namespace app
