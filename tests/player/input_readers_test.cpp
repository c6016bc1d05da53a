// The runner's input readers: swipes classified by distance and angle, keys giving one command
// per press, and no command during the side-bounce lockout.
#include <gtest/gtest.h>

#include <optional>

#include "player/calculate_angle.h"
#include "support/run_scene.h"

namespace {

using plat::Key;
using plat::Vec2;
using run_scene::RunScene;
using tr::CalculateAngle;
using tr::DirectionInput;

// Every drag is an offset from this press point. The largest ones used, 200 to the left and 100 up
// or down, keep both coordinates positive.
const Vec2 kStart{600, 400};

// Presses the pointer in one frame and drags it by (dx, dy) in the next; returns the command of
// the drag frame.
DirectionInput Swipe(RunScene& scene, float dx, float dy) {
  scene.engine.input().pressPointer(kStart);
  scene.Step();
  scene.engine.input().movePointer(kStart + Vec2(dx, dy));
  scene.Step();
  // Must be read straight after the drag frame: while the key reader is on, the next frame sets
  // the command back to Null.
  return scene.runner->directInput;
}

// A drag as its offset from the press point, with positive dy meaning up, and the command it
// should give. Null stands for a drag that is not recognised.
struct SwipeCase {
  float dx, dy;
  DirectionInput command;
};

class SwipeTable : public ::testing::TestWithParam<SwipeCase> {};

TEST_P(SwipeTable, DragGivesItsCommand) {
  const SwipeCase& c = GetParam();
  RunScene scene;
  scene.StartRun();
  EXPECT_EQ(Swipe(scene, c.dx, c.dy), c.command) << c.dx << ", " << c.dy;
  // A recognised drag disarms the touch; an unrecognised one stays armed for the next frame.
  EXPECT_EQ(scene.runner->activeInput, c.command == DirectionInput::Null);
}

// The rows sit on both sides of each limit. Length: 20 gives nothing and 21 does, while (10, 10)
// is only 14.1 long. Steepness: (2, 100) slopes 88.9 degrees and is Up, but (-1, 100) at 89.4 is
// too close to vertical. Sideways or vertical: (30, 10) at 18 degrees is Right, (30, 40) at 53 is
// Up.
INSTANTIATE_TEST_SUITE_P(
    Swipes, SwipeTable,
    ::testing::Values(
        SwipeCase{30, 10, DirectionInput::Right}, SwipeCase{30, 40, DirectionInput::Up},
        SwipeCase{30, -40, DirectionInput::Down}, SwipeCase{-30, 10, DirectionInput::Left},
        SwipeCase{-30, -40, DirectionInput::Down}, SwipeCase{-30, 40, DirectionInput::Up},
        SwipeCase{5, 25, DirectionInput::Up}, SwipeCase{2, 100, DirectionInput::Up},
        SwipeCase{-2, 100, DirectionInput::Up}, SwipeCase{-1, 100, DirectionInput::Null},
        SwipeCase{5, -25, DirectionInput::Down}, SwipeCase{1, -100, DirectionInput::Null},
        SwipeCase{2, -100, DirectionInput::Down}, SwipeCase{-5, -25, DirectionInput::Down},
        SwipeCase{-1, -100, DirectionInput::Null}, SwipeCase{0, 100, DirectionInput::Null},
        SwipeCase{0, -100, DirectionInput::Null}, SwipeCase{20, 0, DirectionInput::Null},
        SwipeCase{21, 0, DirectionInput::Right}, SwipeCase{-21, 0, DirectionInput::Left},
        SwipeCase{10, 10, DirectionInput::Null}));

TEST(Swipe, AVerticalDragIsRecognisedOnceItMovesSideways) {
  RunScene scene;
  scene.StartRun();
  ASSERT_EQ(Swipe(scene, 0, 100), DirectionInput::Null);
  // The whole offset from the press point counts, not the last movement: (5, 100) slopes 87.1
  // degrees, which is under the steep limit, so the touch that stayed armed now gives Up.
  scene.engine.input().movePointer(kStart + Vec2(5, 100));
  scene.Step();
  EXPECT_EQ(scene.runner->directInput, DirectionInput::Up);
  EXPECT_EQ(scene.State(), "Jump");
  // The key reader clears it in the next frame: one jump per touch.
  scene.Step();
  EXPECT_EQ(scene.runner->directInput, DirectionInput::Null);
}

TEST(Swipe, OneTouchGivesOneCommandAndReleaseClearsIt) {
  RunScene scene;
  scene.StartRun();
  ASSERT_EQ(Swipe(scene, 30, 0), DirectionInput::Right);
  // Long enough for a Left, but the Right has already disarmed this touch, so the target lane must
  // not change.
  scene.engine.input().movePointer(kStart + Vec2(-200, 0));
  scene.Step(30);
  EXPECT_EQ(scene.runner->positionStand, tr::Position::Right);
  scene.engine.input().releasePointer(kStart);
  scene.Step();
  EXPECT_EQ(scene.runner->directInput, DirectionInput::Null);
  EXPECT_FALSE(scene.runner->activeInput);
  // Counted over the whole test: a single lane change was made, and neither the second drag nor
  // the release added one.
  EXPECT_EQ(scene.Sounds("Step"), 1);
}

// It is the key reader that clears a swipe's command in the following frame. With that reader off,
// the command outlives its frame, here by five more.
TEST(Swipe, WithoutTheKeyReaderACommandLastsUntilRelease) {
  RunScene scene;
  scene.runner->keyInput = false;
  scene.StartRun();
  ASSERT_EQ(Swipe(scene, 30, 0), DirectionInput::Right);
  scene.Step(5);
  EXPECT_EQ(scene.runner->directInput, DirectionInput::Right);
}

TEST(KeyReader, TheFirstHeldKeyInOrderADWSWins) {
  struct Case {
    std::vector<Key> held;
    DirectionInput command;
  };
  // Neighbours in the order are paired, which fixes the whole chain. The winner is pressed last in
  // each pair, so a reader that took the earliest press would fail.
  const Case cases[] = {{{Key::S, Key::W}, DirectionInput::Up},
                        {{Key::W, Key::D}, DirectionInput::Right},
                        {{Key::D, Key::A}, DirectionInput::Left},
                        {{Key::S}, DirectionInput::Down}};
  for (const Case& c : cases) {
    RunScene scene;
    scene.runner->touchInput = false;
    scene.StartRun();
    for (Key k : c.held)
      scene.engine.input().pressKey(k);
    scene.Step();
    EXPECT_EQ(scene.runner->directInput, c.command);
    // The keys are still down in this frame, yet the command is gone: a held key does not repeat
    // it.
    scene.Step();
    EXPECT_EQ(scene.runner->directInput, DirectionInput::Null);
  }
}

TEST(KeyReader, AnUnrelatedKeyArmsTheReaderAndAHeldWGivesOneUp) {
  RunScene scene;
  scene.StartRun();
  scene.engine.input().pressKey(Key::E);
  scene.Step();
  EXPECT_TRUE(scene.runner->activeInput);
  EXPECT_EQ(scene.runner->directInput, DirectionInput::Null);
  // E has armed the reader without giving a command. W uses that up, and the 120 frames that
  // follow outlast the jump, so a held W that repeated would be heard as a second Jump sound.
  scene.engine.input().pressKey(Key::W);
  scene.Step();
  EXPECT_FALSE(scene.runner->activeInput);
  scene.Step(120);
  EXPECT_EQ(scene.Sounds("Jump"), 1);
}

TEST(Lockout, NoCommandWhileSetAndAnArmedHeldInputActsWhenItEnds) {
  for (bool swipe : {false, true}) {
    RunScene scene;
    scene.StartRun();
    // Far from the target lane, so that the lockout ends by its counter, not by settling.
    scene.runner->positionStand = tr::Position::Right;
    // The target is 3.6 units away, 36 frames at 6 units/s, while this test runs at most 24
    // frames.
    scene.runnerObject->setPosition(plat::Vec3(-1.8f, scene.Y(), scene.Z()));
    scene.runner->checkSideCollision = true;
    // The counter runs up to 1 second, so starting at 0.7 leaves 0.3 s, or 18 frames, of lockout.
    scene.runner->countDeleyInput = 0.7f;
    if (swipe) {
      scene.engine.input().pressPointer(kStart);
      scene.Step();
      scene.engine.input().movePointer(kStart + Vec2(-40, 0));
    } else {
      scene.engine.input().pressKey(Key::A);
    }
    // The counter reaches 0.95 here, or about 0.967 for the swipe, which has already used one
    // frame for its press. Both are still under 1.
    scene.Step(15);
    EXPECT_EQ(scene.runner->positionStand, tr::Position::Right) << swipe;
    EXPECT_TRUE(scene.runner->activeInput);
    EXPECT_TRUE(scene.runner->checkSideCollision);
    // 0.3 s after it began the counter ends the lockout; the armed input then gives its command.
    scene.Step(8);
    EXPECT_FALSE(scene.runner->checkSideCollision);
    EXPECT_FLOAT_EQ(scene.runner->countDeleyInput, 0);
    EXPECT_EQ(scene.runner->positionStand, tr::Position::Middle) << swipe;
  }
}

// The angle is that of the line, not of the direction: (1, 1) and (-1, -1) both give 45. A caller
// therefore needs the sign of the offset as well to tell a drag from its opposite. A zero dx gives
// plus or minus 90.
TEST(CalculateAngle, SlopeInDegrees) {
  struct Case {
    Vec2 from, to;
    float degrees;
  };
  const Case cases[] = {{{0, 0}, {1, 1}, 45},   {{0, 0}, {-1, -1}, 45},
                        {{0, 0}, {1, -1}, -45}, {{0, 0}, {-1, 100}, -89.427f},
                        {{0, 0}, {0, 5}, 90},   {{0, 0}, {0, -5}, -90},
                        {{3, 3}, {5, 3}, 0}};
  for (const Case& c : cases)
    EXPECT_NEAR(CalculateAngle::GetAngle(plat::Vec3(c.from, 0), plat::Vec3(c.to, 0)), c.degrees,
                1e-3);
  EXPECT_FLOAT_EQ(CalculateAngle::RadToDegree(3.1415927f), 180);
}

}  // namespace
