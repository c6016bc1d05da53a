// World placements and collider bounds are kept from one read to the next; every change that
// moves, turns or scales an object or one of its ancestors, re-parents it, or reshapes a collider
// must show at the very next read. Each case primes the kept values of a three-level hierarchy,
// makes one change, and compares with the same hierarchy built with the change and never read.
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"

namespace {

using plat::BoxCollider;
using plat::Object;
using plat::Vec3;

// Pointers into one hierarchy. The tests reach objects through these and not by name, so two trees
// with equal names can stand in the same scene.
struct Tree {
  Object* top;
  Object* middle;
  Object* leaf;
  BoxCollider* box;
  Object* elsewhere;  // a second root, for re-parenting
};

// Builds the hierarchy without reading a placement back. Before a change the leaf stands at (0, 0,
// 10) + (1, 0, 0) + (0, 0, 2) = (1, 0, 12) in the world.
Tree makeTree(plat::Scene& scene) {
  Tree t{};
  t.top = &scene.createObject("Top");
  t.top->setPosition({0, 0, 10});
  t.middle = &scene.createObject("Middle", t.top);
  t.middle->setLocalPosition({1, 0, 0});
  t.leaf = &scene.createObject("Leaf", t.middle);
  t.leaf->setLocalPosition({0, 0, 2});
  t.box = t.leaf->addComponent<BoxCollider>();
  t.box->setSize({1, 2, 3});
  t.elsewhere = &scene.createObject("Elsewhere");
  t.elsewhere->setPosition({-5, 1, 0});
  // The second root is moved and turned, so that keeping the world placement and keeping the local
  // one give different results when the middle object is put under it.
  t.elsewhere->setEulerAngles({0, 90, 0});
  return t;
}

// Compares with a tolerance, since the two trees may reach the same placement by different
// rounding. The text says which value was wrong.
void expectNear(Vec3 actual, Vec3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

struct ChangeCase {
  const char* name;
  // Runs twice, once on each tree, so it may touch only the tree it is given.
  std::function<void(Tree&)> change;
};

class CachedPlacement : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(CachedPlacement, AChangeAfterAReadShowsAtTheNextRead) {
  plat::Engine engine;
  Tree read = makeTree(engine.scene());
  engine.step(1.0f / 60);
  (void)read.box->worldBounds();
  (void)read.leaf->position();
  (void)read.leaf->eulerAngles();
  // The reads just above have filled the kept values; a change that failed to mark them as out of
  // date would now show the old placement.
  GetParam().change(read);

  // Built only after the first tree has changed. Nothing reads it before its own change, so its
  // values cannot come from an earlier placement.
  Tree fresh = makeTree(engine.scene());
  GetParam().change(fresh);

  // The leaf is two levels below the top, so a change there has to pass through the middle object
  // to be seen here.
  expectNear(read.leaf->position(), fresh.leaf->position(), "position");
  expectNear(read.leaf->lossyScale(), fresh.leaf->lossyScale(), "scale");
  expectNear(read.leaf->forward(), fresh.leaf->forward(), "forward");
  expectNear(read.box->worldBounds().min, fresh.box->worldBounds().min, "bounds min");
  expectNear(read.box->worldBounds().max, fresh.box->worldBounds().max, "bounds max");
}

INSTANTIATE_TEST_SUITE_P(
    Changes, CachedPlacement,
    ::testing::Values(ChangeCase{"TopMoved",
                                 [](Tree& t) {
                                   // The leaf keeps its offset of (1, 0, 2) from the top and goes
                                   // to (4, 4, 7).
                                   t.top->setPosition({3, 4, 5});
                                 }},
                      ChangeCase{"TopMovedLocally",
                                 [](Tree& t) {
                                   t.top->setLocalPosition({-2, 0, 7});
                                 }},
                      ChangeCase{"TopTurned",
                                 [](Tree& t) {
                                   t.top->setEulerAngles({0, 90, 0});
                                 }},
                      ChangeCase{"TopTurnedLocally",
                                 [](Tree& t) {
                                   // Half a turn about y reverses the leaf's offset (1, 0, 2) to
                                   // (-1, 0, -2), so it ends at (-1, 0, 8).
                                   t.top->setLocalEulerAngles({0, 180, 0});
                                 }},
                      ChangeCase{"TopScaled",
                                 [](Tree& t) {
                                   // The scale also stretches the offsets below it: the leaf goes
                                   // to (2 * 1, 0, 10 + 4 * 2) = (2, 0, 18).
                                   t.top->setLocalScale({2, 3, 4});
                                 }},
                      ChangeCase{"MiddleMoved",
                                 [](Tree& t) {
                                   t.middle->setLocalPosition({0, 5, 0});
                                 }},
                      ChangeCase{"MiddleDetached", [](Tree& t) { t.middle->setParent(nullptr); }},
                      ChangeCase{"MiddleDetachedThenTopMoved",
                                 [](Tree& t) {
                                   t.middle->setParent(nullptr);
                                   // The top is no longer an ancestor by now, so this move must
                                   // not reach the leaf.
                                   t.top->setPosition({9, 9, 9});
                                 }},
                      ChangeCase{"MiddleMovedUnderAnotherKeepingWorld",
                                 [](Tree& t) { t.middle->setParent(t.elsewhere); }},
                      ChangeCase{"MiddleMovedUnderAnotherKeepingLocal",
                                 [](Tree& t) { t.middle->setParent(t.elsewhere, false); }},
                      ChangeCase{"NewParentMovedAfterwards",
                                 [](Tree& t) {
                                   t.middle->setParent(t.elsewhere);
                                   // The leaf's values were last read under the old parent, and
                                   // the move of the new one must reach it all the same. Nothing
                                   // is read between the two changes.
                                   t.elsewhere->setPosition({0, -3, 20});
                                 }},
                      ChangeCase{"LeafMovedInWorld",
                                 [](Tree& t) {
                                   t.leaf->setPosition({1, 1, 1});
                                 }},
                      ChangeCase{"BoxResized",
                                 [](Tree& t) {
                                   // The leaf itself stays where it is, so only the bounds can
                                   // show this change: their width along x goes from 1 to 4.
                                   t.box->setSize({4, 1, 1});
                                 }},
                      ChangeCase{"BoxCentreMoved",
                                 [](Tree& t) {
                                   t.box->setCenter({0, 1, 0});
                                 }}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return info.param.name; });

}  // namespace
