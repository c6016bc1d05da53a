// Input as a frame sees it: went down, held, went up; events fed between frames.
#include <gtest/gtest.h>

#include "platform/input/input.h"

namespace {

using plat::Input;
using plat::Key;

// Events fed between frames take effect at beginFrame(), which turns them into that frame's state:
// down and up for one frame, held for as long as the press lasts. The queries answer for the frame
// begun last, so the tests feed events, begin a frame, then ask. Keys and the pointer follow the
// same pattern.
TEST(InputTest, KeyPressIsDownForOneFrameAndHeldUntilReleased) {
  Input input;
  input.pressKey(Key::D);
  input.beginFrame();
  EXPECT_TRUE(input.getKeyDown(Key::D));
  EXPECT_TRUE(input.getKey(Key::D));
  EXPECT_TRUE(input.anyKeyDown());
  input.beginFrame();
  EXPECT_FALSE(input.getKeyDown(Key::D));
  EXPECT_TRUE(input.getKey(Key::D));
  EXPECT_FALSE(input.anyKeyDown());
  input.releaseKey(Key::D);
  input.beginFrame();
  EXPECT_TRUE(input.getKeyUp(Key::D));
  EXPECT_FALSE(input.getKey(Key::D));
}

TEST(InputTest, RepeatedPressWhileHeldIsNotANewPress) {
  Input input;
  input.pressKey(Key::W);
  input.beginFrame();
  input.pressKey(Key::W);  // key repeat from the window system
  input.beginFrame();
  EXPECT_FALSE(input.getKeyDown(Key::W));
}

TEST(InputTest, PointerPressDragAndRelease) {
  Input input;
  input.pressPointer({100, 200});
  input.beginFrame();
  EXPECT_TRUE(input.pointerDown());
  EXPECT_TRUE(input.pointerHeld());
  EXPECT_TRUE(input.anyKeyDown());  // a button counts as a key for "any key"
  EXPECT_EQ(input.pointerPosition(), (plat::Vec2{100, 200}));
  // A move while the button is held changes the position without counting as a new press.
  input.movePointer({130, 210});
  input.beginFrame();
  EXPECT_FALSE(input.pointerDown());
  EXPECT_EQ(input.pointerPosition(), (plat::Vec2{130, 210}));
  input.releasePointer({140, 210});
  input.beginFrame();
  EXPECT_TRUE(input.pointerUp());
  EXPECT_FALSE(input.pointerHeld());
}

TEST(InputTest, TapWithinOneFrameIsSeenAsDownAndUp) {
  Input input;
  // Both events fall before one beginFrame(). Comparing the held state of two frames would miss
  // the tap, as it is up in both; the edges have to be kept on their own.
  input.pressPointer({1, 1});
  input.releasePointer({1, 1});
  input.beginFrame();
  EXPECT_TRUE(input.pointerDown());
  EXPECT_TRUE(input.pointerUp());
  EXPECT_FALSE(input.pointerHeld());
}

}  // namespace
