// Colliders: their world bounds, their configured fields, and when they take part in physics.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/character_body.h"
#include "platform/physics/physics.h"
#include "platform/physics_test_scene.h"

namespace {

using plat::BoxCollider;
using plat::CharacterBody;
using plat::Collider;
using plat::Engine;
using plat::Object;
using plat::Vec3;

// Compares within an absolute 1e-5 because turned and scaled bounds come out of float
// trigonometry, where exact equality would fail on rounding. The checks are EXPECT rather than
// ASSERT, so one bad axis still lets the other two report.
void expectVecNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// Looks for the collider's own address in the list physics keeps, so a different collider with
// equal fields does not count as registered.
bool isRegistered(Engine& engine, const Collider& c) {
  const auto& all = engine.physics().colliders();
  return std::find(all.begin(), all.end(), &c) != all.end();
}

// One placement and the world bounds it must give. The cases fill it by position, so a new field
// in the middle would shift the values after it. The three parent fields come last with defaults,
// which lets a case leave them out and get a parent that changes nothing.
struct BoundsCase {
  const char* name;
  Vec3 position;  // local, under a parent placed as below
  Vec3 euler;
  Vec3 scale;
  Vec3 center;
  Vec3 size;
  Vec3 min;
  Vec3 max;
  Vec3 parentPosition{0};
  Vec3 parentEuler{0};
  float parentScale = 1;
};

class PhysicsBoxBoundsTest : public ::testing::TestWithParam<BoundsCase> {
 protected:
  Engine engine;
};

// Builds a parent and a child and measures the box through both transforms. No step is run between
// the setters and worldBounds(), so the bounds must already reflect the last change made to the
// object, its parent or the collider.
TEST_P(PhysicsBoxBoundsTest, EnclosesTheTransformedBox) {
  const BoundsCase& c = GetParam();
  Object& parent = engine.scene().createObject("Parent");
  parent.setPosition(c.parentPosition);
  parent.setLocalEulerAngles(c.parentEuler);
  parent.setLocalScale(Vec3(c.parentScale));
  Object& o = engine.scene().createObject("Box", &parent);
  o.setLocalPosition(c.position);
  o.setLocalEulerAngles(c.euler);
  o.setLocalScale(c.scale);
  BoxCollider& box = physics_test::addBox(o, c.size);
  box.setCenter(c.center);
  const plat::Bounds b = box.worldBounds();
  expectVecNear(b.min, c.min);
  expectVecNear(b.max, c.max);
}

// Worked through for OffsetAndScaled: scale (2, 1, 0.5) leaves centre (0, 1, 0) as it is, and
// position (1, 2, 3) carries it to (1, 3, 3); size (1, 2, 4) becomes (2, 2, 2), so the box reaches
// 1 each way. MirroredScale checks that a negative scale flips the centre yet keeps min below max.
// In UnderTurnedScaledParent the local offset 1 doubles to 2, turns to z -2, and lands at (10, 0,
// -2) with half size 1.
INSTANTIATE_TEST_SUITE_P(PhysicsPlacements, PhysicsBoxBoundsTest,
                         ::testing::Values(BoundsCase{"OffsetAndScaled",
                                                      {1, 2, 3},
                                                      {0, 0, 0},
                                                      {2, 1, 0.5f},
                                                      {0, 1, 0},
                                                      {1, 2, 4},
                                                      {0, 2, 2},
                                                      {2, 4, 4}},
                                           // A quarter turn about y sends local x to world -z.
                                           BoundsCase{"QuarterTurn",
                                                      {0, 0, 0},
                                                      {0, 90, 0},
                                                      {1, 1, 1},
                                                      {1, 0, 0},
                                                      {2, 1, 4},
                                                      {-2, -0.5f, -2},
                                                      {2, 0.5f, 0}},
                                           BoundsCase{"EighthTurnEnclosesCorners",
                                                      {0, 0, 0},
                                                      {0, 45, 0},
                                                      {1, 1, 1},
                                                      {0, 0, 0},
                                                      {2, 2, 2},
                                                      {-1.4142136f, -1, -1.4142136f},
                                                      {1.4142136f, 1, 1.4142136f}},
                                           BoundsCase{"TiltedAboutX",
                                                      {0, 0, 0},
                                                      {90, 0, 0},
                                                      {1, 1, 1},
                                                      {0, 0, 0},
                                                      {1, 2, 4},
                                                      {-0.5f, -2, -1},
                                                      {0.5f, 2, 1}},
                                           BoundsCase{"MirroredScale",
                                                      {0, 0, 0},
                                                      {0, 0, 0},
                                                      {-1, 1, 1},
                                                      {1, 0, 0},
                                                      {2, 2, 2},
                                                      {-2, -1, -1},
                                                      {0, 1, 1}},
                                           BoundsCase{"UnderTurnedScaledParent",
                                                      {1, 0, 0},
                                                      {0, 0, 0},
                                                      {1, 1, 1},
                                                      {0, 0, 0},
                                                      {1, 1, 1},
                                                      {9, -1, -3},
                                                      {11, 1, -1},
                                                      {10, 0, 0},
                                                      {0, 90, 0},
                                                      2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Moving the runner to z 5 shows that the bounds follow the object, while y from 0 to 2 shows that
// the capsule's default middle sits 1 above the origin.
TEST(PhysicsBodyBoundsTest, EnclosesTheCapsule) {
  Engine engine;
  Object& o = engine.scene().createObject("Runner");
  o.setPosition({0, 0, 5});
  CharacterBody& body = *o.addComponent<CharacterBody>();
  // Defaults: radius 0.5 and height 2 standing on the object's origin.
  expectVecNear(body.worldBounds().min, {-0.5f, 0, 4.5f});
  expectVecNear(body.worldBounds().max, {0.5f, 2, 5.5f});
  // A capsule is never shorter than its two caps.
  body.setRadius(1);
  // Height 1 is less than the two radii, 1 + 1, so the extent along y stays 2. Around the
  // unchanged middle at y 1 that gives 0 to 2, where the bare height would give 0.5 to 1.5.
  body.setHeight(1);
  expectVecNear(body.worldBounds().min, {-1, 0, 4});
  expectVecNear(body.worldBounds().max, {1, 2, 6});
}

// A visitor for fields(): it is called with each field's name and a reference to its value. The
// template accepts whatever type the field has, and the value is ignored, as the test compares
// names alone.
struct FieldNames {
  std::vector<std::string> names;
  template <class X>
  void operator()(const char* name, X&) {
    names.emplace_back(name);
  }
};

// The whole list is compared, so adding, renaming or reordering a field fails here until the
// expectation is updated. The colliders are bare temporaries without an object, so fields() has to
// work unattached.
TEST(PhysicsFieldsTest, ListEveryConfiguredField) {
  FieldNames box;
  BoxCollider().fields(box);
  EXPECT_EQ(box.names, (std::vector<std::string>{"center", "size", "isTrigger"}));
  FieldNames body;
  CharacterBody().fields(body);
  EXPECT_EQ(body.names, (std::vector<std::string>{"center", "radius", "height"}));
}

TEST(PhysicsRegistrationTest, FollowsEnabledAndActive) {
  Engine engine;
  Object& parent = engine.scene().createObject("Parent");
  Object& o = engine.scene().createObject("Box", &parent);
  BoxCollider& box = physics_test::addBox(o, Vec3(1));
  EXPECT_TRUE(isRegistered(engine, box));
  // Keeps the first number to compare after the collider has left and come back. Zero is what a
  // collider outside physics reports, so a registered one must have something else.
  const uint64_t first = box.registration();
  EXPECT_NE(first, 0u);

  box.setEnabled(false);
  EXPECT_FALSE(isRegistered(engine, box));
  EXPECT_EQ(box.registration(), 0u);
  box.setEnabled(true);
  EXPECT_TRUE(isRegistered(engine, box));
  EXPECT_NE(box.registration(), first) << "a collider that comes back is a new participant";

  // Switching off the parent takes the box out although the box and its own object are untouched:
  // taking part depends on the whole chain above it.
  parent.setActive(false);
  EXPECT_FALSE(isRegistered(engine, box));
  parent.setActive(true);
  EXPECT_TRUE(isRegistered(engine, box));

  // Destroying the parent takes the child and its box along. The references to all three are dead
  // from here on, so the check asks for an empty list instead of asking the box.
  engine.scene().destroy(parent);
  EXPECT_TRUE(engine.physics().colliders().empty());
}

// Objects in engine.templates() are models to copy from, so their colliders must not meet anything
// in the live scene.
TEST(PhysicsRegistrationTest, TemplatesStayOutAndTheirCopiesJoin) {
  Engine engine;
  Object& original = engine.templates().createObject("Coin");
  BoxCollider& templateBox = physics_test::addBox(original, Vec3(1), true);
  EXPECT_TRUE(engine.physics().colliders().empty());

  Object& first = engine.scene().instantiate(original, Vec3(0, 0, 3));
  // Copies the copy rather than the template, so the trigger flag checked on the second box has to
  // survive two generations.
  Object& second = engine.scene().instantiate(first, Vec3(0, 0, 6));
  const auto* a = first.getComponent<BoxCollider>();
  const auto* b = second.getComponent<BoxCollider>();
  // Stops the test here if a copy lacks its collider, since the lines below dereference both
  // pointers.
  ASSERT_TRUE(a && b);
  EXPECT_FALSE(isRegistered(engine, templateBox));
  EXPECT_TRUE(isRegistered(engine, *a));
  EXPECT_TRUE(isRegistered(engine, *b));
  EXPECT_TRUE(b->isTrigger());
  // The number belongs to each participant and must not be carried over with the copied fields.
  EXPECT_NE(a->registration(), b->registration());
}

}  // namespace
