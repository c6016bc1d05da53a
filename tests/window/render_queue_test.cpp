// What the 3D pass is given from the scene: placed and tinted instances grouped by mesh, only of
// live renderers inside the view, the camera, light and fog to use, and joints posed by the clips
// that play on their character, and blob shadows lying flat on the ground under their objects.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/animation/animation.h"
#include "platform/core/engine.h"
#include "platform/render/atmosphere.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_queue.h"

namespace {

using plat::Vec3;

class RenderQueueTest : public testing::Test {
 protected:
  RenderQueueTest() {
    box_.name = "Box";
    box_.parts.push_back({});
    other_.name = "Other";
    other_.parts.push_back({});
    cameraObject_ = &engine_.scene().createObject("Main Camera");
    cameraObject_->setTag("MainCamera");
    cameraObject_->setPosition({0, 2, -10});
  }

  plat::MeshRenderer& add(const std::string& name, const plat::Mesh& mesh, Vec3 at,
                          plat::Object* parent = nullptr) {
    plat::Object& o = engine_.scene().createObject(name, parent);
    o.setLocalPosition(at);
    auto* r = o.addComponent<plat::MeshRenderer>();
    r->mesh = &mesh;
    return *r;
  }
  void gather() {
    engine_.step(1.0f / 60);
    queue_.gather(engine_.scene(), engine_.render().fog, 1280, 720);
  }
  const plat::MeshBatch* batch(const plat::Mesh& mesh) const {
    for (const plat::MeshBatch& b : queue_.batches())
      if (b.mesh == &mesh) return &b;
    return nullptr;
  }
  size_t count(const plat::Mesh& mesh) const {
    const plat::MeshBatch* b = batch(mesh);
    return b ? b->instances.size() : 0;
  }
  static Vec3 place(const plat::MeshInstance& m, Vec3 p) {
    const plat::Vec4 q(p, 1);
    return {glm::dot(m.rows[0], q), glm::dot(m.rows[1], q), glm::dot(m.rows[2], q)};
  }

  plat::Engine engine_;
  plat::Mesh box_, other_;
  plat::Object* cameraObject_ = nullptr;
  plat::MeshLibrary meshes_;
  plat::RenderQueue queue_{meshes_};
};

TEST_F(RenderQueueTest, InstancesAreGroupedByMeshAndPlacedLikeTheirObjects) {
  plat::Object& parent = engine_.scene().createObject("Tile");
  parent.setPosition({1, 0, 20});
  parent.setEulerAngles({0, 90, 0});
  parent.setLocalScale(Vec3(2));
  plat::MeshRenderer& child = add("Building", box_, {3, 1, 0}, &parent);
  child.object().setLocalEulerAngles({10, 0, 0});
  child.object().setLocalScale({1, 2, 0.5f});
  add("Coin", box_, {0, 1, 40});  // farther than the building, so drawn after it
  add("Barrier", other_, {0, 0, 8});
  gather();

  ASSERT_EQ(count(box_), 2u);
  ASSERT_EQ(count(other_), 1u);
  const plat::MeshInstance& placed = batch(box_)->instances[0];
  for (Vec3 p : {Vec3(0), Vec3(1, 0, 0), Vec3(0.5f, -0.5f, 0.25f)}) {
    const Vec3 expected = child.object().transformPoint(p);
    const Vec3 got = place(placed, p);
    EXPECT_NEAR(got.x, expected.x, 1e-4f);
    EXPECT_NEAR(got.y, expected.y, 1e-4f);
    EXPECT_NEAR(got.z, expected.z, 1e-4f);
  }
}

TEST_F(RenderQueueTest, OnlyLiveRenderersOnActiveObjectsAreDrawn) {
  add("Shown", box_, {0, 0, 5});
  add("Disabled", box_, {0, 0, 6}).setEnabled(false);
  add("Hidden", box_, {0, 0, 7}).object().setActive(false);
  plat::Object& hiddenParent = engine_.scene().createObject("HiddenParent");
  hiddenParent.setActive(false);
  add("UnderHidden", box_, {0, 0, 8}, &hiddenParent);
  plat::MeshRenderer& gone = add("Gone", box_, {0, 0, 9});
  engine_.scene().destroy(gone.object());
  add("NoMesh", box_, {0, 0, 10}).mesh = nullptr;
  gather();
  EXPECT_EQ(count(box_), 1u);
}

// Also what is shrunk to a point in the middle of the view (a pickup burst that is over); what
// is only flattened still shows.
TEST_F(RenderQueueTest, WhatLiesOutsideTheViewOrIsShrunkToNothingIsLeftOut) {
  add("Ahead", box_, {0, 1, 10});
  add("Behind", box_, {0, 1, -20});
  add("FarLeft", box_, {-80, 1, 0});
  add("Parked", box_, {-100, -100, -100});
  add("PastFarPlane", box_, {0, 1, 2000});
  add("Shrunk", box_, {0, 2, 5}).object().setLocalScale(Vec3(0));
  add("Flattened", box_, {0, 2, 6}).object().setLocalScale({1, 0, 1});
  gather();
  ASSERT_EQ(count(box_), 2u);
  EXPECT_NEAR(batch(box_)->instances[0].rows[2].w, 6, 1e-4f);
  EXPECT_NEAR(batch(box_)->instances[1].rows[2].w, 10, 1e-4f);
}

TEST_F(RenderQueueTest, EachMeshsInstancesComeNearestFirst) {
  for (Vec3 at : {Vec3(0, 1, 30), Vec3(6, 1, 0), Vec3(-1, 1, 12), Vec3(0, 1, -4)})
    add("Box", box_, at);  // the camera is at (0, 2, -10)
  gather();
  ASSERT_EQ(count(box_), 4u);
  std::vector<float> ahead;
  for (const plat::MeshInstance& m : batch(box_)->instances)
    ahead.push_back(m.rows[2].w);
  EXPECT_EQ(ahead, (std::vector<float>{-4, 0, 12, 30}));
}

// Batches come small meshes before large ones, whatever order the scene meets them in, so that
// what stands in front hides from the depth test what lies behind it. A distant version goes by
// its own size.
TEST_F(RenderQueueTest, SmallMeshesComeBeforeLargeOnes) {
  plat::Mesh large, road, square;
  large.name = "Tower";
  large.parts.push_back({});
  large.parts[0].size = Vec3(8);
  road.name = "Road";
  road.parts.push_back({});
  road.parts[0].size = Vec3(6, 0.2f, 32);
  square.name = "Square";
  square.detailDistance = 30;
  square.parts.resize(2);
  square.parts[0].size = Vec3(40, 0.2f, 40);
  square.parts[1].distant = true;
  add("Tower", large, {0, 0, 20});
  add("Square", square, {0, 0, 60});  // beyond its detail distance
  add("Box", box_, {0, 1, 5});
  add("Road", road, {0, 0, 10});
  gather();
  std::vector<std::string> order;
  for (const plat::MeshBatch& b : queue_.batches())
    if (!b.instances.empty()) order.push_back(b.mesh->name);
  EXPECT_EQ(order, (std::vector<std::string>{"Box", "Tower", "Road", "Square (distant)"}));
}

// A mesh that changes with distance is drawn as it is near up to its detail distance from the
// camera (measured to the mesh's centre) and as its distant version beyond: detail parts left out,
// distant parts drawn. Each copy keeps its place and tint.
TEST_F(RenderQueueTest, DetailPartsGiveWayToDistantPartsBeyondTheDetailDistance) {
  plat::Mesh coin;
  coin.name = "Coin";
  coin.detailDistance = 20;
  coin.parts.resize(3);
  coin.parts[1].detail = true;
  coin.parts[1].size = Vec3(0.5f);
  coin.parts[2].distant = true;
  coin.parts[2].shape = plat::MeshShape::Panel;
  add("Near", coin, {0, 2, 9.9f});  // the camera is at (0, 2, -10)
  add("Far", coin, {0, 2, 10.1f}).color = {1, 0, 0, 1};
  add("Plain", box_, {0, 2, 30});
  gather();

  const plat::Mesh* distant = meshes_.distantVersion(coin);
  ASSERT_NE(distant, nullptr);
  ASSERT_EQ(distant->parts.size(), 2u);
  EXPECT_EQ(distant->parts[1].shape, plat::MeshShape::Panel);
  EXPECT_FALSE(distant->parts[0].detail || distant->parts[1].distant);
  // Near: two boxes of 12 triangles, no panel; far: one box and the panel's 2.
  EXPECT_EQ(meshes_.geometry(coin).indices.size(), 2u * 12 * 3);
  EXPECT_EQ(meshes_.geometry(*distant).indices.size(), (12u + 2) * 3);
  ASSERT_EQ(count(coin), 1u);
  EXPECT_NEAR(batch(coin)->instances[0].rows[2].w, 9.9f, 1e-4f);
  ASSERT_EQ(count(*distant), 1u);
  EXPECT_NEAR(batch(*distant)->instances[0].rows[2].w, 10.1f, 1e-4f);
  EXPECT_EQ(batch(*distant)->instances[0].tint, (plat::Color{1, 0, 0, 1}));
  EXPECT_EQ(count(box_), 1u);
  EXPECT_EQ(meshes_.distantVersion(box_), nullptr);

  coin.detailDistance = 0;  // no distance: always as near
  EXPECT_EQ(meshes_.distantVersion(coin), nullptr);
}

// A shadow lies flat at its ground height (here a raised one) under where its object is drawn,
// however the object is turned; it is widest on the ground, narrows as the object rises, and is
// left out below the ground and beyond its reach of the camera (at (0, 2, -10)).
TEST_F(RenderQueueTest, BlobShadowsLieFlatUnderTheirObjectsAndNarrowAsTheyRise) {
  constexpr float kGround = 0.5f;
  plat::Mesh disc;
  disc.name = "Disc";
  disc.parts.push_back({});
  disc.parts[0].shape = plat::MeshShape::Cylinder;
  disc.parts[0].size = Vec3(1, 0.01f, 1);
  struct Case {
    const char* name;
    Vec3 at;
    float width;  // 0: no shadow
  };
  const Case cases[] = {
      {"on the ground", {1, kGround, 5}, 1.0f},   {"half-way up", {-1, kGround + 1.5f, 6}, 0.75f},
      {"above the fade height", {0, 9, 7}, 0.5f}, {"below the ground", {0, 0, 8}, 0},
      {"beyond the reach", {0, kGround, 60}, 0},
  };
  for (const Case& c : cases) {
    plat::Object& o = engine_.scene().createObject(c.name);
    o.setPosition(c.at);
    o.setEulerAngles({30, 45, 10});
    auto* shadow = o.addComponent<plat::BlobShadow>();
    shadow->mesh = &disc;
    shadow->radius = 0.5f;
    shadow->groundHeight = kGround;
    shadow->fadeHeight = 3;
    shadow->smallest = 0.5f;
    shadow->reach = 40;
  }
  gather();

  const plat::MeshBatch* shadows = batch(disc);
  ASSERT_NE(shadows, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const plat::MeshInstance* found = nullptr;
    for (const plat::MeshInstance& m : shadows->instances)
      if (std::abs(m.rows[0].w - c.at.x) < 1e-4f && std::abs(m.rows[2].w - c.at.z) < 1e-4f)
        found = &m;
    if (c.width == 0) {
      EXPECT_EQ(found, nullptr);
      continue;
    }
    ASSERT_NE(found, nullptr);
    const Vec3 centre = place(*found, Vec3(0));
    EXPECT_NEAR(centre.y, kGround + plat::BlobShadow::kLift, 1e-5f);
    // Flat: the disc's rim stays at the centre's height, and spans the expected width.
    const Vec3 rimX = place(*found, Vec3(0.5f, 0, 0)), rimZ = place(*found, Vec3(0, 0, 0.5f));
    EXPECT_NEAR(rimX.y, centre.y, 1e-5f);
    EXPECT_NEAR(rimZ.y, centre.y, 1e-5f);
    EXPECT_NEAR(glm::length(rimX - centre) * 2, c.width, 1e-4f);
    EXPECT_NEAR(glm::length(rimZ - centre) * 2, c.width, 1e-4f);
  }
}

TEST_F(RenderQueueTest, AnEnabledCameraGivesTheViewOtherwiseTheMainCameraTag) {
  gather();
  ASSERT_TRUE(queue_.view().hasCamera);
  EXPECT_EQ(queue_.view().cameraPosition, Vec3(0, 2, -10));
  EXPECT_FLOAT_EQ(queue_.view().farClip, plat::Camera{}.farClipPlane);

  plat::Object& other = engine_.scene().createObject("Other Camera");
  other.setPosition({5, 5, 5});
  auto* camera = other.addComponent<plat::Camera>();
  camera->farClipPlane = 50;
  gather();
  EXPECT_EQ(queue_.view().cameraPosition, Vec3(5, 5, 5));
  EXPECT_FLOAT_EQ(queue_.view().farClip, 50);

  camera->setEnabled(false);
  cameraObject_->setActive(false);
  add("Box", box_, {0, 0, 0});
  gather();
  EXPECT_FALSE(queue_.view().hasCamera);
  EXPECT_EQ(queue_.instanceCount(), 0u);
}

TEST_F(RenderQueueTest, FogFollowsTheScenesSwitchAndTheAtmosphereSetsItsDistances) {
  auto* air = engine_.scene().createObject("Sky").addComponent<plat::Atmosphere>();
  air->fogStart = 10;
  air->fogEnd = 30;
  gather();
  EXPECT_TRUE(queue_.view().fog);
  EXPECT_FLOAT_EQ(queue_.view().fogStart, 10);
  EXPECT_FLOAT_EQ(queue_.view().fogEnd, 30);
  engine_.render().fog = false;
  gather();
  EXPECT_FALSE(queue_.view().fog);
}

TEST_F(RenderQueueTest, APaletteGivesEachCopyOneColourThatStaysWhenItMoves) {
  const std::vector<plat::Color> palette{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
  std::vector<plat::MeshRenderer*> houses;
  for (int i = 0; i < 12; ++i) {
    houses.push_back(&add("House", box_, {3, 0, 4.0f * i}));
    houses.back()->palette = palette;
  }
  cameraObject_->setPosition({0, 2, -100});  // every house in view
  engine_.render().fog = false;              // and none of them lost in it
  gather();
  std::vector<plat::Color> first;
  for (const plat::MeshInstance& m : batch(box_)->instances)
    first.push_back(m.tint);
  int used[3] = {};
  for (const plat::Color& c : first)
    for (size_t k = 0; k < palette.size(); ++k)
      used[k] += c == palette[k];
  EXPECT_EQ(used[0] + used[1] + used[2], 12);
  EXPECT_LT(std::max({used[0], used[1], used[2]}), 12) << "all copies got one colour";

  for (plat::MeshRenderer* h : houses)
    h->object().translate({0, 0, 7});
  gather();
  for (size_t i = 0; i < first.size(); ++i)
    EXPECT_EQ(batch(box_)->instances[i].tint, first[i]);
}

TEST_F(RenderQueueTest, BetweenTicksWhatMovedIsDrawnPartWayAndWhatJumpedOrIsNewWhereItIs) {
  plat::Mesh tile = box_, coin = box_, pooled = box_;
  tile.name = "Tile";
  coin.name = "Coin";
  pooled.name = "Pooled";
  plat::Object& runner = add("Runner", box_, {0, 0, 10}).object();
  plat::Object& laid = add("Tile", tile, {0, 0, 20}).object();
  plat::Object& reused = add("Pooled", pooled, {3, 0, 14}).object();
  reused.setActive(false);
  engine_.step(1.0f / 60);
  queue_.keepPoses(engine_.scene());

  // The tick: the runner and the camera move on, a tile is laid anew far ahead, a coin appears,
  // a pooled item comes back a little farther on.
  runner.setLocalPosition({2, 0, 11});
  runner.setLocalEulerAngles({0, 90, 0});
  cameraObject_->setPosition({0, 2, -8});
  laid.setLocalPosition({0, 0, 52});
  add("Coin", coin, {1, 0, 15});
  reused.setActive(true);
  reused.setLocalPosition({3, 0, 15});
  engine_.step(1.0f / 60);

  struct Case {
    float blend;
    Vec3 runner;
    float turn;  // degrees about y
    Vec3 camera;
  };
  const Case cases[] = {{0, {0, 0, 10}, 0, {0, 2, -10}},
                        {0.25f, {0.5f, 0, 10.25f}, 22.5f, {0, 2, -9.5f}},
                        {1, {2, 0, 11}, 90, {0, 2, -8}}};
  for (const Case& c : cases) {
    queue_.gather(engine_.scene(), true, 1280, 720, c.blend);
    ASSERT_EQ(count(box_), 1u);
    const plat::MeshInstance& drawn = batch(box_)->instances[0];
    const Vec3 at = place(drawn, Vec3(0));
    const Vec3 side = place(drawn, {1, 0, 0}) - at;
    const Vec3 turned = plat::eulerToQuat({0, c.turn, 0}) * Vec3(1, 0, 0);
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(at[axis], c.runner[axis], 1e-4) << "blend " << c.blend << ", axis " << axis;
      EXPECT_NEAR(side[axis], turned[axis], 1e-4) << "blend " << c.blend << ", axis " << axis;
      EXPECT_NEAR(queue_.view().cameraPosition[axis], c.camera[axis], 1e-4)
          << "blend " << c.blend << ", axis " << axis;
    }
    EXPECT_EQ(place(batch(tile)->instances[0], Vec3(0)), Vec3(0, 0, 52)) << c.blend;
    EXPECT_EQ(place(batch(coin)->instances[0], Vec3(0)), Vec3(1, 0, 15)) << c.blend;
    EXPECT_EQ(place(batch(pooled)->instances[0], Vec3(0)), Vec3(3, 0, 15)) << c.blend;
  }
  // The scene itself stays where the tick left it.
  EXPECT_EQ(runner.localPosition(), Vec3(2, 0, 11));
}

TEST_F(RenderQueueTest, AnObjectMadeWhereADestroyedOneWasIsNotDrawnFromTheOldOnesPlace) {
  plat::Object* gone = &add("Coin", box_, {0, 0, 10}).object();
  engine_.step(1.0f / 60);
  queue_.keepPoses(engine_.scene());
  const plat::Object* const address = gone;
  engine_.scene().destroy(*gone);
  engine_.step(1.0f / 60);  // its memory is freed at the end of the frame
  // The allocator tends to give the same memory to an object of the same size made next.
  std::vector<plat::Object*> made;
  for (int i = 0; i < 8 && (made.empty() || made.back() != address); ++i) {
    if (!made.empty()) made.back()->setActive(false);
    made.push_back(&add("Coin", box_, {0, 0, 12}).object());
  }
  queue_.gather(engine_.scene(), true, 1280, 720, 0);
  ASSERT_EQ(count(box_), 1u);
  EXPECT_EQ(place(batch(box_)->instances[0], Vec3(0)), Vec3(0, 0, 12))
      << (made.back() == address ? "at the old one's address" : "elsewhere");
}

// A character: a clip player on the root and a joint below it that the clip turns.
class JointPoseTest : public RenderQueueTest {
 protected:
  JointPoseTest() {
    wave_.name = "Wave";
    wave_.length = 1;
    wave_.wrapMode = plat::WrapMode::Loop;
    wave_.tracks = {{"Arm", {{0, {90, 0, 0}, {0, 0.5f, 0}}}}};
    still_.name = "Still";
    still_.length = 1;
    still_.wrapMode = plat::WrapMode::Loop;
    still_.tracks = {{"Arm", {{0, {0, 0, 0}, {0, 0, 0}}}}};
    plat::Object& runner = engine_.scene().createObject("Runner");
    runner.setPosition({0, 0, 5});
    player_ = runner.addComponent<plat::Animation>();
    player_->clips = {&wave_, &still_};
    player_->playAutomatically = false;
    arm_ = &add("Arm", box_, {0.3f, 1, 0}, &runner);
  }
  Vec3 armTip() const { return place(batch(box_)->instances[0], {0, -1, 0}); }

  plat::AnimationClip wave_, still_;
  plat::Animation* player_ = nullptr;
  plat::MeshRenderer* arm_ = nullptr;
};

TEST_F(JointPoseTest, AJointKeepsItsRestPoseWhileNoClipMovesIt) {
  gather();
  const Vec3 tip = armTip();
  EXPECT_NEAR(tip.y, 0, 1e-4f);
  EXPECT_NEAR(tip.z, 5, 1e-4f);
}

TEST_F(JointPoseTest, APlayingClipTurnsAndShiftsTheJoint) {
  player_->play("Wave");
  gather();
  const Vec3 tip = armTip();
  // Turned 90 degrees about x: the point below the joint swings to one side along z; the
  // offset lifts the joint by 0.5.
  EXPECT_NEAR(tip.y, 1.5f, 1e-4f);
  EXPECT_NEAR(std::abs(tip.z - 5), 1, 1e-4f);
  EXPECT_NEAR(arm_->object().localPosition().y, 1, 1e-6f) << "the scene object is not moved";
}

TEST_F(JointPoseTest, ACrossFadeBlendsTheClipsByTheirWeights) {
  player_->play("Still");
  gather();
  player_->crossFade("Wave", 1.0f);
  engine_.step(0.5f);  // half-way: both clips at half weight
  queue_.gather(engine_.scene(), true, 1280, 720);
  const float waveWeight = player_->state("Wave")->weight();
  ASSERT_GT(waveWeight, 0.2f);
  ASSERT_LT(waveWeight, 0.8f);
  const Vec3 tip = armTip();
  // Offset blended: 0.5 x the wave's weight share; the turn lies between 0 and 90 degrees.
  const float share = waveWeight / (waveWeight + player_->state("Still")->weight());
  const float angle = glm::radians(90 * share);
  EXPECT_NEAR(tip.y, 1 + 0.5f * share - std::cos(angle), 1e-3f);
}

}  // namespace
