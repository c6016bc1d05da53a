// The character-motion body: stopping at and sliding along solid boxes, and what it reports.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/character_body.h"
#include "platform/physics_test_scene.h"

namespace {

using plat::BoxCollider;
using plat::CharacterBody;
using plat::CollisionFlags;
using plat::Engine;
using plat::kCollidedAbove;
using plat::kCollidedBelow;
using plat::kCollidedNone;
using plat::kCollidedSides;
using plat::Object;
using plat::Vec3;

// Places boxes in an engine's scene, moves a CharacterBody among them and checks where it ends and
// which sides it reports touched. No test steps the engine: move() does the work at once, taking a
// displacement and returning the flags that collisionFlags() and isGrounded() then repeat until
// the next move. Tests either call move() directly or go through runFrame(), which adds gravity
// from a fall speed kept in the fixture. The parameterised fixtures add a table of cases to the
// same helpers.
constexpr float kDt = 1.0f / 60;
constexpr float kGravity = 20;
// The runner's body is 1 wide and 2 tall, standing on its object's origin. Floors here have their
// top at y = 0.3.
constexpr float kFloorTop = 0.3f;
// Holds along z as well as x: the body's footprint is square.
constexpr float kHalfWidth = 0.5f;
constexpr float kTolerance = 1e-4f;

// The fall speed belongs to the fixture and not to a body, so runFrame() suits one body per test.
class CharacterBodyTest : public ::testing::Test {
 protected:
  CharacterBody& makeRunner(Vec3 position) {
    Object& o = engine.scene().createObject("Runner");
    o.setPosition(position);
    return *o.addComponent<CharacterBody>();
  }
  BoxCollider& makeFloor() {
    // A slab 1 thick, so its middle lies 0.5 below the top. It reaches 3 to either side and 20
    // ahead and behind.
    return physics_test::makeBox(engine, "Floor", {0, kFloorTop - 0.5f, 0}, {6, 1, 40});
  }
  // A box of `size` standing on the floor, its middle at (x, z).
  BoxCollider& makeBlock(float x, float z, Vec3 size) {
    return physics_test::makeBox(engine, "Block", {x, kFloorTop + size.y / 2, z}, size);
  }

  // Moves like the runner does each frame: `velocity` across and along the road, and a vertical
  // speed that gravity builds up while airborne and that the ground resets.
  CollisionFlags runFrame(CharacterBody& body, Vec3 velocity) {
    // The reset comes before gravity is added, so a standing body still moves down by 20 / 60 /
    // 60, about 0.0056, in each frame. That small push is what makes it touch the floor again and
    // stay grounded.
    if (body.isGrounded()) fall_ = 0;
    fall_ -= kGravity * kDt;
    return body.move((velocity + Vec3(0, fall_, 0)) * kDt);
  }

  Engine engine;
  float fall_ = 0;
};

TEST_F(CharacterBodyTest, StaysGroundedOnTheFloorEveryFrame) {
  makeFloor();
  // Starts 0.05 up. The fall after n frames is 0.0056 * n(n + 1) / 2, which passes 0.05 in the
  // fourth, so ten frames are enough to settle before the strict checks begin.
  CharacterBody& body = makeRunner({0, kFloorTop + 0.05f, -10});
  for (int frame = 0; frame < 10; ++frame)
    runFrame(body, {0, 0, 8});
  for (int frame = 0; frame < 120; ++frame) {
    ASSERT_EQ(runFrame(body, {0, 0, 8}), kCollidedBelow) << "frame " << frame;
    ASSERT_TRUE(body.isGrounded());
    ASSERT_EQ(body.collisionFlags(), kCollidedBelow);
    ASSERT_NEAR(body.object().position().y, kFloorTop, kTolerance);
  }
  // 130 frames at 8 units/s are about 17.3 units, ending near z = 7.3 and still on the floor.
  // Touching the floor must cost no forward distance.
  EXPECT_NEAR(body.object().position().z, -10 + 130 * 8 * kDt, 1e-3f);
}

// One approach to a block. Velocities lie along a single axis, which the test relies on to place
// the block's near face.
struct SideCase {
  const char* name;
  Vec3 velocity;
  bool onFloor;
  CollisionFlags flags;
};

class CharacterSideTest : public CharacterBodyTest,
                          public ::testing::WithParamInterface<SideCase> {};

TEST_P(CharacterSideTest, StopsAtTheFaceOfABoxBeside) {
  const SideCase& c = GetParam();
  const Vec3 direction = glm::normalize(c.velocity);
  // A block whose near face is 1.3 ahead of the body's centre.
  const Vec3 blockCenter = direction * (1.3f + 0.5f);
  // The middle is 1.8 away and the block half a unit deep, which puts the face at 1.3. The body's
  // centre should stop at 1.3 - 0.5 = 0.8.
  makeBlock(blockCenter.x, blockCenter.z, Vec3(1, 2, 1));
  if (c.onFloor) makeFloor();
  CharacterBody& body = makeRunner({0, kFloorTop, 0});
  // At 0.1 a frame the block is reached after 8 frames. The body keeps pushing for the rest, so
  // the flags read afterwards, which are those of the last move, still show the contact.
  for (int frame = 0; frame < 60; ++frame) {
    if (c.onFloor)
      runFrame(body, c.velocity);
    else
      body.move(c.velocity * kDt);
  }

  EXPECT_EQ(body.collisionFlags(), c.flags);
  EXPECT_EQ(body.isGrounded(), c.onFloor);
  const Vec3 expected = direction * (1.3f - kHalfWidth);
  EXPECT_NEAR(body.object().position().x, expected.x, kTolerance);
  EXPECT_NEAR(body.object().position().z, expected.z, kTolerance);
  EXPECT_NEAR(body.object().position().y, kFloorTop, kTolerance);
}

// Without a floor the moves are level, so the sides alone are reported and the height stays put.
// The last argument names the cases; GoogleTest wants such names unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    CharacterDirections, CharacterSideTest,
    ::testing::Values(SideCase{"Right", {6, 0, 0}, false, kCollidedSides},
                      SideCase{"Left", {-6, 0, 0}, false, kCollidedSides},
                      SideCase{"RightOnFloor", {6, 0, 0}, true, kCollidedSides | kCollidedBelow},
                      SideCase{"LeftOnFloor", {-6, 0, 0}, true, kCollidedSides | kCollidedBelow},
                      SideCase{"AheadOnFloor", {0, 0, 6}, true, kCollidedSides | kCollidedBelow},
                      SideCase{"BehindOnFloor", {0, 0, -6}, true, kCollidedSides | kCollidedBelow}),
    [](const auto& info) { return std::string(info.param.name); });

struct TouchCase {
  const char* name;
  Vec3 displacement;
  CollisionFlags flags;
};

class CharacterTouchTest : public CharacterBodyTest,
                           public ::testing::WithParamInterface<TouchCase> {};

// The body stands on a floor, 0.2 below a ceiling and 0.2 left of a wall.
TEST_P(CharacterTouchTest, ReportsWhereOneMoveTouched) {
  const TouchCase& c = GetParam();
  makeFloor();
  // The underside is at 2.5 and the head of the body at 2.3.
  physics_test::makeBox(engine, "Ceiling", {0, kFloorTop + 2.2f + 0.5f, 0}, {6, 1, 6});
  // The near face is at x = 0.7 and the body's side at 0.5.
  physics_test::makeBox(engine, "Wall", {kHalfWidth + 0.2f + 0.5f, 1, 0}, {1, 2, 6});
  CharacterBody& body = makeRunner({0, kFloorTop, 0});
  EXPECT_EQ(body.move(c.displacement), c.flags);
  EXPECT_EQ(body.collisionFlags(), c.flags);
  // Being grounded must follow from the same move's flags, also when a wall was touched as well.
  EXPECT_EQ(body.isGrounded(), (c.flags & kCollidedBelow) != 0);
}

// With gaps of 0.2, a component of 0.1 stays free and one of 0.5 makes contact. In the double
// cases the first contact must not end the move: what is left of it has to go on along the other
// axis to touch the second box.
INSTANTIATE_TEST_SUITE_P(
    CharacterMoves, CharacterTouchTest,
    ::testing::Values(TouchCase{"Free", {-0.5f, 0.1f, 0.5f}, kCollidedNone},
                      TouchCase{"Below", {0, -0.5f, 0.5f}, kCollidedBelow},
                      TouchCase{"Above", {0, 0.5f, 0}, kCollidedAbove},
                      TouchCase{"Side", {0.5f, 0.1f, 0}, kCollidedSides},
                      TouchCase{"AboveAndSide", {0.5f, 0.5f, 0}, kCollidedAbove | kCollidedSides},
                      TouchCase{"BelowAndSide", {0.5f, -0.1f, 0}, kCollidedBelow | kCollidedSides}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterBodyTest, StopsUnderACeiling) {
  makeFloor();
  // The underside is at 3, so a body 2 tall stops with its feet at 1, though the move asked for
  // 2.3. The part along z is carried out in full.
  physics_test::makeBox(engine, "Ceiling", {0, 3.5f, 0}, {6, 1, 6});
  CharacterBody& body = makeRunner({0, kFloorTop, 0});
  EXPECT_EQ(body.move({0, 2, 0.5f}), kCollidedAbove);
  EXPECT_NEAR(body.object().position().y, 3 - 2, kTolerance);
  EXPECT_NEAR(body.object().position().z, 0.5f, kTolerance);
}

TEST_F(CharacterBodyTest, SlidesAlongAWall) {
  physics_test::makeBox(engine, "Wall", {1.8f, 1, 0}, {1, 4, 100});
  // The wall's face is at 1.3 and the body's side at 1.2, a gap of one frame's 0.1. From then on
  // each move presses into the wall while z must still advance by its full 5 / 60.
  CharacterBody& body = makeRunner({0.7f, 0, 0});
  for (int frame = 0; frame < 30; ++frame)
    body.move(Vec3(6, 0, 5) * kDt);
  EXPECT_EQ(body.collisionFlags(), kCollidedSides);
  EXPECT_NEAR(body.object().position().x, 1.3f - kHalfWidth, kTolerance);
  EXPECT_NEAR(body.object().position().z, 30 * 5 * kDt, 1e-3f);
  EXPECT_NEAR(body.object().position().y, 0, kTolerance);
}

// A way of crossing the joints between level tiles. The expected flags hold for each frame of the
// run, not just the last.
struct SeamCase {
  const char* name;
  bool underGravity;  // or gliding level, with no vertical motion to settle it on the floor
  float sunk;         // how far below the top it starts, as rounding may leave it
  CollisionFlags flags;
};

class CharacterSeamTest : public CharacterBodyTest,
                          public ::testing::WithParamInterface<SeamCase> {};

TEST_P(CharacterSeamTest, CrossesFlushTilesWithoutCatchingOnTheSeams) {
  const SeamCase& c = GetParam();
  // Tiles 32 long, laid end to end under a moved road, as the world lays them.
  Object& road = engine.scene().createObject("Road");
  // The tiles are children of the road, so their world positions include this offset: middles at z
  // = 32.6, 64.6 and 96.6, with seams at 48.6 and 80.6.
  road.setPosition({0, 0.34f, 0.6f});
  for (int tile = 1; tile <= 3; ++tile) {
    Object& o = engine.scene().createObject("Tile", &road);
    o.setLocalPosition({0, -0.87f, 32.0f * tile});
    physics_test::addBox(o, {6, 1, 32});
  }
  const float top = road.position().y - 0.87f + 0.5f;
  CharacterBody& body = makeRunner({0, top + 0.01f, 40});
  // From 0.01 up the body lands in the second frame; the rest make sure it is at rest before the
  // run.
  for (int frame = 0; frame < 5; ++frame)
    runFrame(body, {0, 0, 20});
  ASSERT_TRUE(body.isGrounded());
  // Setting the position skips collision handling, so the body really starts this far inside the
  // tile. The amount is half of kTolerance, so the height check at the end passes whether or not
  // the body is lifted out.
  body.object().setPosition(body.object().position() - Vec3(0, c.sunk, 0));
  const float startZ = body.object().position().z;
  const int frames = 180;  // two seams at 20 units/s
  // The run covers 60 units, from about z = 41.7 to 101.7, so it crosses both seams and ends on
  // the third tile. The sideways drift adds up to 0.9, well within the road.
  for (int frame = 0; frame < frames; ++frame) {
    const Vec3 velocity{0.3f, 0, 20};
    const CollisionFlags flags =
        c.underGravity ? runFrame(body, velocity) : body.move(velocity * kDt);
    // Catching on a seam would show as a side contact in a single frame, which a check after the
    // loop could miss. When gliding, the floor just below must not be reported either.
    ASSERT_EQ(flags, c.flags) << "frame " << frame;
  }
  EXPECT_NEAR(body.object().position().z, startZ + frames * 20 * kDt, 1e-2f);
  EXPECT_NEAR(body.object().position().y, top, kTolerance);
}

INSTANTIATE_TEST_SUITE_P(CharacterSeams, CharacterSeamTest,
                         ::testing::Values(SeamCase{"Running", true, 0, kCollidedBelow},
                                           SeamCase{"RunningSunk", true, 5e-5f, kCollidedBelow},
                                           SeamCase{"Gliding", false, 0, kCollidedNone},
                                           SeamCase{"GlidingSunk", false, 5e-5f, kCollidedNone}),
                         [](const auto& info) { return std::string(info.param.name); });

// The obstacle is given as a function because the table is built without an engine; the test calls
// it with its own.
struct FastCase {
  const char* name;
  Vec3 start;
  Vec3 velocity;
  BoxCollider& (*obstacle)(Engine&);
  Vec3 end;
  CollisionFlags flags;
};

class CharacterFastTest : public CharacterBodyTest,
                          public ::testing::WithParamInterface<FastCase> {};

TEST_P(CharacterFastTest, DoesNotTunnelThroughThinBoxes) {
  const FastCase& c = GetParam();
  c.obstacle(engine);
  CharacterBody& body = makeRunner(c.start);
  // 60 units/s is a whole unit per frame, more than the thickness of these boxes, so the path
  // between two positions has to be checked and not just its end.
  for (int frame = 0; frame < 30; ++frame)
    body.move(c.velocity * kDt);
  EXPECT_EQ(body.collisionFlags(), c.flags);
  EXPECT_NEAR(body.object().position().x, c.end.x, kTolerance);
  EXPECT_NEAR(body.object().position().y, c.end.y, kTolerance);
  EXPECT_NEAR(body.object().position().z, c.end.z, kTolerance);
}

BoxCollider& thinFloor(Engine& engine) {
  // The top is at y = 0 and the slab is 0.05 thick, reaching 2 to either side.
  return physics_test::makeBox(engine, "Floor", {0, -0.025f, 0}, {4, 0.05f, 4});
}
BoxCollider& thinBoxAhead(Engine& engine) {
  // The near face is at z = 5, so the body's centre stops at 4.5.
  return physics_test::makeBox(engine, "Box", {0, 1, 5.25f}, {2, 2, 0.5f});
}
BoxCollider& thinWallRight(Engine& engine) {
  return physics_test::makeBox(engine, "Wall", {3.25f, 1, 0}, {0.5f, 2, 2});
}

// The dive falls 1 and moves 0.1 across in each frame. Landing must not take away the motion
// across: x goes from -1.5 by 30 * 0.1 to 1.5, where the body's edge is just at the end of the
// floor.
INSTANTIATE_TEST_SUITE_P(
    CharacterCases, CharacterFastTest,
    ::testing::Values(
        FastCase{
            "FallOntoThinFloor", {0, 10, 0}, {0, -60, 0}, thinFloor, {0, 0, 0}, kCollidedBelow},
        FastCase{"RunIntoThinBox",
                 {0, 0.5f, 0},
                 {0, 0, 60},
                 thinBoxAhead,
                 {0, 0.5f, 4.5f},
                 kCollidedSides},
        FastCase{
            "DashIntoThinWall", {0, 0, 0}, {60, 0, 0}, thinWallRight, {2.5f, 0, 0}, kCollidedSides},
        // Lands after 8 frames and slides on across the floor for the rest.
        FastCase{"DiveAcrossOntoThinFloor",
                 {-1.5f, 8, 0},
                 {6, -60, 0},
                 thinFloor,
                 {1.5f, 0, 0},
                 kCollidedBelow}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterBodyTest, LongDiagonalMoveFollowsItsPath) {
  // Jumping down and across onto a low box: the body passes over its edge and lands on it,
  // rather than dropping first and then running into its side.
  physics_test::makeBox(engine, "Box", {2, 0.6f, 0}, {2, 1.2f, 2});
  // The box begins at x = 1 and its top is at 1.2. The body's side gets there after 0.5 across,
  // with its feet at 1.5, so it clears the edge. It lands at x = 0.8 and slides the remaining 1.2
  // to 2. Taking the drop first would leave it beside the box, stopped at x = 0.5.
  CharacterBody& body = makeRunner({0, 2, 0});
  EXPECT_EQ(body.move({2, -2, 0}), kCollidedBelow);
  EXPECT_NEAR(body.object().position().x, 2, kTolerance);
  EXPECT_NEAR(body.object().position().y, 1.2f, kTolerance);
}

TEST_F(CharacterBodyTest, OneHugeMoveStopsAtTheFirstFloor) {
  thinFloor(engine);
  CharacterBody& body = makeRunner({0, 500, 0});
  // One call covers 1000 units and must still find a floor 0.05 thick halfway. Floats near 500 are
  // about 3e-5 apart, so the tolerance leaves room for just a few roundings.
  EXPECT_EQ(body.move({0, -1000, 0}), kCollidedBelow);
  EXPECT_NEAR(body.object().position().y, 0, kTolerance);
}

TEST_F(CharacterBodyTest, CollisionsSwitchedOffPassThroughEverything) {
  makeFloor();
  makeBlock(1.8f, 0, Vec3(1, 2, 1));
  CharacterBody& body = makeRunner({0, kFloorTop, 0});
  // One frame of gravity is needed to touch the floor, so that the test can see grounding go away
  // later.
  runFrame(body, {0, 0, 0});
  ASSERT_TRUE(body.isGrounded());

  body.setCollisionsEnabled(false);
  EXPECT_FALSE(body.collisionsEnabled());
  // The path leads right through the block and half a unit into the floor. The move is carried out
  // in full, and it clears the grounded state left from before.
  EXPECT_EQ(body.move({3, -0.5f, 0}), kCollidedNone);
  EXPECT_FALSE(body.isGrounded());
  EXPECT_NEAR(body.object().position().x, 3, kTolerance);
  EXPECT_NEAR(body.object().position().y, kFloorTop - 0.5f, kTolerance);

  // Put back on the floor the way the runner is reset, then moving into the block again.
  body.object().setPosition({3, kFloorTop, 0});
  // Switched on after the body is back at floor height, so it doesn't begin half a unit deep in
  // the floor. The block's right face is at 2.3, so the move left should stop at 2.8.
  body.setCollisionsEnabled(true);
  EXPECT_TRUE(body.collisionsEnabled());
  EXPECT_EQ(body.move({-1, -0.1f, 0}), kCollidedSides | kCollidedBelow);
  EXPECT_NEAR(body.object().position().x, 2.3f + kHalfWidth, kTolerance);
}

struct PassCase {
  const char* name;
  // Turns the box in the body's way into one that does not stop it (or leaves it solid).
  std::function<void(BoxCollider& box, Object& runner)> prepare;
  bool stops;
};

class CharacterPassTest : public CharacterBodyTest,
                          public ::testing::WithParamInterface<PassCase> {};

TEST_P(CharacterPassTest, OnlyOtherLiveSolidsStopIt) {
  const PassCase& c = GetParam();
  CharacterBody& body = makeRunner({0, 0, 0});
  // The near face is at x = 1. A solid box stops the body at 0.5; otherwise it ends at 2,
  // overlapping the box, which shows that the box was ignored and not merely missed.
  BoxCollider& box = physics_test::makeBox(engine, "Box", {1.5f, 1, 0}, {1, 2, 1});
  // Runs once both objects exist, since some cases make one the parent of the other.
  c.prepare(box, body.object());
  body.move({2, 0, 0});
  EXPECT_EQ(body.collisionFlags(), c.stops ? kCollidedSides : kCollidedNone);
  EXPECT_NEAR(body.object().position().x, c.stops ? 0.5f : 2.0f, kTolerance);
}

// A box on the runner's own object or on its child doesn't stop it, but one on its parent does.
// That last case also relies on setParent() keeping the runner's place in the world, as it must
// still stop at 0.5.
INSTANTIATE_TEST_SUITE_P(
    CharacterBoxes, CharacterPassTest,
    ::testing::Values(
        PassCase{"Solid", [](BoxCollider&, Object&) {}, true},
        PassCase{"Trigger", [](BoxCollider& box, Object&) { box.setTrigger(true); }, false},
        PassCase{"Disabled", [](BoxCollider& box, Object&) { box.setEnabled(false); }, false},
        PassCase{"Inactive", [](BoxCollider& box, Object&) { box.object().setActive(false); },
                 false},
        PassCase{"CarriedByTheRunner",
                 [](BoxCollider& box, Object& runner) { box.object().setParent(&runner); }, false},
        PassCase{"OnTheRunnerItself",
                 [](BoxCollider& box, Object& runner) {
                   // Takes the separate box out of the way, so the result depends on the runner's
                   // own box alone, which is put in the same place.
                   box.setEnabled(false);
                   physics_test::addBox(runner, {1, 2, 1}).setCenter({1.5f, 1, 0});
                 },
                 false},
        PassCase{"CarryingTheRunner",
                 [](BoxCollider& box, Object& runner) { runner.setParent(&box.object()); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
