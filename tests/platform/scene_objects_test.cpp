// Scene objects: references that never dangle, copies of templates, hierarchy and transforms,
// finding things.
#include <gtest/gtest.h>

#include "platform/core/engine.h"

namespace {

using plat::Component;
using plat::Engine;
using plat::Handle;
using plat::Object;
using plat::Vec3;

constexpr float kDt = 1.0f / 60;

// Holds a reference of each kind that a copy has to deal with: a child in the tree, the component
// itself, and an object outside the tree. `instance` is shared by all tests in the process, and
// each awake() overwrites it.
struct Linker : Component {
  Handle<Object> child;
  Handle<Linker> self;
  Handle<Object> outside;
  int value = 0;
  static inline Handle<Linker> instance;
  void awake() override { instance = this; }

  // Passes each member by reference, with its name, to whatever visitor is given. The static
  // `instance` is left out, as it belongs to the class and not to one component.
  template <class V>
  void fields(V& v) {
    v("child", child);
    v("self", self);
    v("outside", outside);
    v("value", value);
  }
};

void expectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class SceneObjectsTest : public ::testing::Test {
 protected:
  Engine engine;
  // Bound to the engine above, so the two must stay in this order.
  plat::Scene& scene = engine.scene();
};

TEST_F(SceneObjectsTest, HandlesReadAsNoneOnceDestroyed) {
  Object& o = scene.createObject("Runner");
  auto* c = o.addComponent<Linker>();
  Handle<Object> object(&o);
  Handle<Linker> component(c);
  EXPECT_EQ(Linker::instance.get(), c);
  scene.destroy(o);
  // Checked before the next step: handles read as none from destroy() on, not from when the memory
  // is released.
  EXPECT_FALSE(object);
  EXPECT_FALSE(component);
  EXPECT_FALSE(Linker::instance);  // class-wide instances too
  engine.step(kDt);                // memory goes; handles stay none
  EXPECT_EQ(object.get(), nullptr);
}

TEST_F(SceneObjectsTest, DelayedDestroyHappensWhenTheTimeIsReached) {
  Object& effect = scene.createObject("Effect");
  Handle<Object> handle(&effect);
  engine.step(kDt);
  scene.destroyAfter(effect, 0.5f);
  // 0.5 s is 30 frames of 1/60 s: after 29 (about 0.483 s) the object is still there, and the 30th
  // reaches the time.
  for (int i = 0; i < 29; ++i)
    engine.step(kDt);
  EXPECT_TRUE(handle);
  engine.step(kDt);
  EXPECT_FALSE(handle);
}

TEST_F(SceneObjectsTest, CopyPointsInternalReferencesIntoTheCopy) {
  Object& outside = engine.templates().createObject("Elsewhere");
  Object& original = engine.templates().createObject("Template");
  Object& child = engine.templates().createObject("Child", &original);
  auto* linker = original.attach(plat::makeComponent<Linker>());
  auto* l = static_cast<Linker*>(linker);
  l->child = &child;
  l->self = l;
  l->outside = &outside;
  l->value = 7;

  Object& copy = scene.instantiate(original, Vec3(1, 2, 3), Vec3(0, 0, 0));
  auto* copied = copy.getComponent<Linker>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->value, 7);
  ASSERT_EQ(copy.children().size(), 1u);
  // A plain member copy would still point at the template's child; the reference has to move to
  // the matching object in the copy.
  EXPECT_EQ(copied->child.get(), copy.children()[0]);
  EXPECT_EQ(copied->self.get(), copied);
  EXPECT_EQ(copied->outside.get(), &outside);  // references out of the tree stay
  expectNear(copy.position(), Vec3(1, 2, 3));
  EXPECT_EQ(Linker::instance.get(), copied);  // the copy is created, the template never runs
}

TEST_F(SceneObjectsTest, ChildPlacementFollowsTheParent) {
  Object& tile = scene.createObject("Tile");
  tile.setPosition({0, 0, 32});
  Object& building = scene.createObject("Building");
  building.setParent(&tile);
  building.setLocalPosition({-3, 0, 12});
  building.setEulerAngles({0, 180, 0});
  // 32 from the tile plus 12 local gives 44. The building's own half turn changes its facing, not
  // its position.
  expectNear(building.position(), {-3, 0, 44});
  tile.setPosition({0, 0, 160});
  expectNear(building.position(), {-3, 0, 172});
  expectNear(building.eulerAngles(), {0, 180, 0});
  expectNear(building.forward(), {0, 0, -1});
  building.setParent(nullptr);  // keeps its world placement
  expectNear(building.position(), {-3, 0, 172});
  tile.setPosition({0, 0, 0});
  expectNear(building.position(), {-3, 0, 172});
}

TEST_F(SceneObjectsTest, RotatedParentTurnsItsChildren) {
  Object& parent = scene.createObject("P");
  parent.setEulerAngles({0, 90, 0});
  Object& child = scene.createObject("C", &parent);
  // A yaw of 90 degrees turns +z into +x, so one unit ahead of the parent lies at (1, 0, 0) in the
  // world.
  child.setLocalPosition({0, 0, 1});
  expectNear(child.position(), {1, 0, 0});
  expectNear(parent.inverseTransformPoint({1, 0, 0}), {0, 0, 1});
  child.translate({0, 0, 1});  // along its own (turned) forward axis
  expectNear(child.position(), {2, 0, 0});
}

TEST_F(SceneObjectsTest, EulerAnglesReadBackAsSetAndPitchLooksDown) {
  Object& camera = scene.createObject("Camera");
  camera.setEulerAngles({15, 0, 0});
  expectNear(camera.eulerAngles(), {15, 0, 0});
  EXPECT_LT(camera.forward().y, 0);
  // Three different non-zero angles bring out a mismatch in rotation order between the two
  // conversions. A pitch of 30 stays clear of 90, where yaw and roll can no longer be told apart.
  const Vec3 roundTrip = plat::quatToEuler(plat::eulerToQuat({30, 45, 10}));
  expectNear(roundTrip, {30, 45, 10});
}

TEST_F(SceneObjectsTest, FindingByTagNameAndType) {
  Object& a = scene.createObject("A");
  a.setTag("Player");
  Object& b = scene.createObject("B", &a);
  b.addComponent<Linker>();
  EXPECT_EQ(scene.findWithTag("Player"), &a);
  EXPECT_EQ(a.getComponentInChildren<Linker>(), b.getComponent<Linker>());
  EXPECT_EQ(scene.findObjectsOfType<Linker>().size(), 1u);
  // Inactive objects drop out of the type and tag searches; passing true makes the child search
  // include them.
  b.setActive(false);
  EXPECT_EQ(a.getComponentInChildren<Linker>(), nullptr);
  EXPECT_NE(a.getComponentInChildren<Linker>(true), nullptr);
  EXPECT_TRUE(scene.findObjectsOfType<Linker>().empty());
  a.setActive(false);
  EXPECT_EQ(scene.findWithTag("Player"), nullptr);
}

TEST_F(SceneObjectsTest, LoadingKeepsObjectsMarkedToSurvive) {
  Object& scenery = engine.templates().createObject("Scenery");
  engine.addPlatformScene("Home", {&scenery});
  engine.loadSceneNow("Home");
  Object& kept = scene.createObject("Kept");
  Object& keptChild = scene.createObject("KeptChild", &kept);
  keptChild.setKeepAcrossLoads();  // keeps its whole tree
  // Held as a handle because the reload makes a new object of the same name, so a search by name
  // could not show that the first one went.
  Handle<Object> first(scene.findByName("Scenery"));
  engine.loadScene("Home");
  engine.step(kDt);
  EXPECT_FALSE(first);
  EXPECT_TRUE(kept.isAlive());
  EXPECT_NE(scene.findByName("Scenery"), nullptr);
  EXPECT_EQ(engine.currentSceneName(), "Home");
}

}  // namespace
