// The game's one pointer from the page's fingers and mouse, as the game reads it frame by frame.

#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/web/page_pointer.h"

namespace {

using Phase = plat::PagePointer::Phase;
using plat::Vec2;

struct Seen {
  bool down, held, up;
  Vec2 at;
};

class PagePointerTest : public testing::Test {
 protected:
  // Latches what was fed since the last frame and returns what the game reads in this one.
  Seen frame() {
    input.beginFrame();
    return {input.pointerDown(), input.pointerHeld(), input.pointerUp(), input.pointerPosition()};
  }

  plat::Input input;
  plat::PagePointer pointer{input};
};

void expectSeen(const Seen& seen, bool down, bool held, bool up, Vec2 at) {
  EXPECT_EQ(seen.down, down);
  EXPECT_EQ(seen.held, held);
  EXPECT_EQ(seen.up, up);
  EXPECT_EQ(seen.at, at);
}

TEST_F(PagePointerTest, AFingerPressesDragsAndLifts) {
  pointer.touch(Phase::Start, 7, {100, 200});
  expectSeen(frame(), true, true, false, {100, 200});
  pointer.touch(Phase::Move, 7, {160, 205});
  expectSeen(frame(), false, true, false, {160, 205});
  pointer.touch(Phase::End, 7, {170, 205});
  expectSeen(frame(), false, false, true, {170, 205});
  EXPECT_FALSE(pointer.held());
}

TEST_F(PagePointerTest, OtherFingersAreIgnoredWhileTheFirstHolds) {
  pointer.touch(Phase::Start, 1, {100, 100});
  pointer.touch(Phase::Start, 2, {500, 500});
  expectSeen(frame(), true, true, false, {100, 100});
  pointer.touch(Phase::Move, 2, {600, 600});
  pointer.touch(Phase::End, 2, {600, 600});
  expectSeen(frame(), false, true, false, {100, 100});
  // Once the first lifts, a new touch may take the pointer.
  pointer.touch(Phase::End, 1, {110, 100});
  expectSeen(frame(), false, false, true, {110, 100});
  pointer.touch(Phase::Start, 2, {300, 300});
  expectSeen(frame(), true, true, false, {300, 300});
}

TEST_F(PagePointerTest, ACancelledTouchLiftsWhereItWasLastSeen) {
  pointer.touch(Phase::Start, 3, {100, 100});
  pointer.touch(Phase::Move, 3, {140, 120});
  frame();
  pointer.touch(Phase::Cancel, 3, {0, 0});  // browsers may report no position for a cancel
  expectSeen(frame(), false, false, true, {140, 120});
  EXPECT_FALSE(pointer.held());
}

TEST_F(PagePointerTest, TheMouseDragsLikeAFingerAndHoversWhenUp) {
  pointer.mouseMove({10, 10});
  expectSeen(frame(), false, false, false, {10, 10});
  pointer.mouseDown({20, 20});
  pointer.mouseMove({60, 22});
  expectSeen(frame(), true, true, false, {60, 22});
  pointer.mouseUp({70, 22});
  expectSeen(frame(), false, false, true, {70, 22});
  // A release with no press (it began outside the page) is not a release.
  pointer.mouseUp({80, 22});
  expectSeen(frame(), false, false, false, {70, 22});
}

TEST_F(PagePointerTest, FingerAndMouseDoNotTakeEachOthersPointer) {
  pointer.touch(Phase::Start, 1, {100, 100});
  frame();
  pointer.mouseMove({900, 900});
  pointer.mouseDown({900, 900});
  pointer.mouseUp({900, 900});
  expectSeen(frame(), false, true, false, {100, 100});

  pointer.touch(Phase::End, 1, {100, 100});
  frame();
  pointer.mouseDown({50, 50});
  pointer.touch(Phase::Start, 2, {300, 300});
  pointer.touch(Phase::End, 2, {300, 300});
  expectSeen(frame(), true, true, false, {50, 50});
  pointer.mouseUp({55, 50});
  expectSeen(frame(), false, false, true, {55, 50});
}

}  // namespace
