// Physics files colliders by depth and files them anew when they move: whatever the depths, and
// however colliders moved, turned, resized or changed kind since the last query, a query must see
// exactly the colliders that overlap it now, in the order in which they joined. Each case is
// checked against the plain answer: every registered collider tested one by one.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics_test_scene.h"

namespace {

using plat::Bounds;
using plat::BoxCollider;
using plat::Collider;
using plat::Engine;
using plat::Object;
using plat::Vec3;

// The solids overlapping `region`, not on `mover` or below it, tested one by one.
std::vector<Bounds> solidsOneByOne(Engine& engine, const Bounds& region, const Object& mover) {
  std::vector<Bounds> out;
  // Walks the list in physics' own order, which makes the result's order part of the expected
  // answer and not just its contents.
  for (const Collider* c : engine.physics().colliders()) {
    const Object& o = c->object();
    // Bounds are asked for afresh from each collider, so this answer cannot be stale after a move.
    // Triggers are skipped because findSolids reports solids, and so is whatever sits on the mover
    // or beneath it.
    if (!c->isTrigger() && c->worldBounds().overlaps(region) && &o != &mover &&
        !mover.isAncestorOf(o))
      out.push_back(c->worldBounds());
  }
  return out;
}

// Compares index by index, so the right boxes in the wrong order fail as well. Equality is exact:
// the query has to return the very values worldBounds() gives. The size check comes first to keep
// the loop within both lists, and its ASSERT leaves this helper without ending the calling test.
void expectSameBounds(const std::vector<Bounds>& actual, const std::vector<Bounds>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) {
    EXPECT_EQ(actual[i].min, expected[i].min) << "box " << i;
    EXPECT_EQ(actual[i].max, expected[i].max) << "box " << i;
  }
}

// Boxes at depths that test the filing: on cell edges, a bucket's period apart, negative, wide,
// beyond any cell; then a change made since the last query, and a region to look in.
struct FilingCase {
  const char* name;
  // Runs after the fixture's first query and before the one under test. It addresses boxes by
  // their index in the fixture's list.
  std::function<void(Engine&, std::vector<BoxCollider*>&)> change;
  Bounds region;
};

// The cases rely on the order in which SetUp fills the list: 0 to 10 follow the places array, 11
// is the long box and the last, 12, is the child under a parent. Inserting a box anywhere but at
// the end of the array's run or changing that order would silently redirect the changes to other
// boxes.
class DepthFilingTest : public ::testing::TestWithParam<FilingCase> {
 protected:
  void SetUp() override {
    // The mover carries no collider; it serves as the object whose hierarchy a query leaves out.
    mover = &engine.scene().createObject("Mover");
    // Each gets a unit box, so the one at 7.9 covers 7.4 to 8.4 and straddles depth 8. Near 3e9
    // neighbouring floats lie 256 apart, so the half unit on either side is lost and such a box
    // shrinks to a single depth.
    const Vec3 places[] = {{0, 0, 0},    {0, 0, 7.9f},  {0, 0, 8},       {0, 0, -8},
                           {0, 0, 2048}, {0, 0, -2048}, {0, 0, 4096.5f}, {2, 0, 16},
                           {0, 0, 3e9f}, {0, 0, -3e9f}, {0, 0, 40}};
    for (const Vec3& at : places)
      boxes.push_back(&physics_test::makeBox(engine, "Box", at, Vec3(1)));
    // Reaches from -500 to 700, so many of the regions below meet it far from its centre and
    // expect it in the answer too.
    boxes.push_back(&physics_test::makeBox(engine, "Long", {0, 0, 100}, Vec3(1, 1, 1200)));
    // Parents move their children's boxes.
    Object& parent = engine.scene().createObject("Parent");
    // With the child's local offset of 1 its box stands at 301, covering 300.5 to 301.5.
    parent.setPosition({0, 0, 300});
    Object& child = engine.scene().createObject("Child", &parent);
    child.setLocalPosition({0, 0, 1});
    boxes.push_back(&physics_test::addBox(child, Vec3(1)));
    // A first query files them all.
    std::vector<Bounds> ignored;
    // The result does not matter, the filing does: without this query each change would come
    // before anything was filed, and the cases would no longer test filing anew.
    engine.physics().findSolids(Bounds::around(Vec3(0), Vec3(1)), *mover, ignored);
  }

  Engine engine;
  Object* mover = nullptr;
  std::vector<BoxCollider*> boxes;
};

TEST_P(DepthFilingTest, QueriesSeeWhatOverlapsNowInJoiningOrder) {
  GetParam().change(engine, boxes);
  std::vector<Bounds> found;
  engine.physics().findSolids(GetParam().region, *mover, found);
  expectSameBounds(found, solidsOneByOne(engine, GetParam().region, *mover));
  // Two empty lists would agree with each other, so a case whose region misses everything would
  // pass without testing anything.
  EXPECT_FALSE(found.empty()) << "the case should find something";
}

// For cases that test the placement itself, with no change after the first filing.
void nothing(Engine&, std::vector<BoxCollider*>&) {}
// Ten units wide and high, which takes in the boxes at x 0 and x 2 alike, so depth alone decides
// what a case finds.
Bounds depths(float front, float back) {
  return {Vec3(-5, -5, front), Vec3(5, 5, back)};
}

// Most regions were picked to tell old from new. AWideBoxFromAnywhereAlongIt looks at 690 to 691,
// near the far end of the box centred on 100. ARegionOfNoDepth runs from 0 to 0 and must still
// find the box covering -0.5 to 0.5.
INSTANTIATE_TEST_SUITE_P(Filing, DepthFilingTest,
                         ::
                             testing::
                                 Values(
                                     FilingCase{"AroundTheOrigin", nothing, depths(-1, 9)},
                                     FilingCase{"OnACellEdge", nothing, depths(7.95f, 8.6f)},
                                     FilingCase{"NegativeDepths", nothing, depths(-9, -7)},
                                     FilingCase{"ABucketsPeriodAway", nothing, depths(2047, 2049)},
                                     FilingCase{"FarBehind", nothing, depths(-2049, -2047)},
                                     FilingCase{"AWideBoxFromAnywhereAlongIt", nothing,
                                                depths(690, 691)},
                                     FilingCase{"BeyondAnyCell", nothing, depths(2.9e9f, 3.1e9f)},
                                     FilingCase{"ARegionLongerThanEveryBucket", nothing,
                                                depths(-5000, 5000)},
                                     FilingCase{"ARegionOfNoDepth", nothing, depths(0, 0)},
                                     FilingCase{"MovedFarAway",
                                                [](Engine&, std::vector<BoxCollider*>& b) {
                                                  b[0]->object().setPosition({0, 0, 500});
                                                },
                                                depths(499, 501)},
                                     FilingCase{"MovedIntoACrowd",
                                                [](Engine&, std::vector<BoxCollider*>& b) {
                                                  // Comes in from -3e9 to cover 7 to 8. It starts
                                                  // before boxes 1 and 2 in depth but joined after
                                                  // them, so it must follow them in the answer.
                                                  b[9]->object().setPosition({0, 0, 7.5f});
                                                },
                                                depths(7, 8.2f)},
                                     FilingCase{"MovedOutOfRange",
                                                [](Engine&, std::vector<BoxCollider*>& b) {
                                                  // Leaves 7.9 for a depth beyond the cells, so the
                                                  // answer must keep boxes 0 and 2 and drop this one.
                                                  b[1]->object().setPosition({0, 0, 1e10f});
                                                },
                                                depths(-1, 9)},
                                     FilingCase{
                                         "ParentMoved",
                                         [](Engine&, std::vector<BoxCollider*>& b) {
                                           // Nothing on the collider or its own object changes;
                                           // the move from 300 to -40 carries the child to -39,
                                           // where its box covers -39.5 to -38.5.
                                           b.back()->object().parent()->setPosition({0, 0, -40});
                                         },
                                         depths(-40, -38)},
                                     FilingCase{"ParentTurned",
                                                [](Engine&, std::vector<BoxCollider*>& b) {
                                                  // The quarter turn swings the child's offset from z
                                                  // to x, so its box moves from 300.5-301.5 to
                                                  // 299.5-300.5. Both places overlap the region, so it
                                                  // is the exact comparison of bounds that would show
                                                  // a stale one.
                                                  b.back()->object().parent()->setLocalEulerAngles(
                                                      {0, 90, 0});
                                                },
                                                depths(299, 301)},
                                     FilingCase{"ParentScaled",
                                                [](Engine&, std::vector<BoxCollider*>& b) {
                                                  // The scale stretches the offset as well as the box:
                                                  // the child goes to 300 + 30 = 330 and reaches 15
                                                  // each way, from 315 to 345.
                                                  b.back()->object().parent()->setLocalScale(
                                                      Vec3(30));
                                                },
                                                depths(320, 321)},
                                     FilingCase{"Reparented",
                                                [](Engine&, std::vector<BoxCollider*>& b) {
                                                  b.back()->object().setParent(&b[4]->object(),
                                                                               false);
                                                },
                                                depths(2048, 2050)},
                                     FilingCase{"Resized",
                                                [](Engine&, std::vector<BoxCollider*>& b) {
                                                  // Growing to 60 around depth 40 covers 10 to 70, so
                                                  // 65 lies inside although the object never moved.
                                                  b[10]->setSize({1, 1, 60});
                                                },
                                                depths(65, 66)},
                                     FilingCase{"CentreMoved",
                                                [](Engine&, std::vector<BoxCollider*>& b) {
                                                  // Shifts the box from 40 to 10 while its object
                                                  // stays put, so watching object positions alone
                                                  // would miss it.
                                                  b[10]->setCenter({0, 0, -30});
                                                },
                                                depths(9.8f, 10.2f)},
                                     FilingCase{"ShortenedFromWide",
                                                [](Engine&, std::vector<BoxCollider*>& b) {
                                                  // Now covers 99.5 to 100.5 only, and no other box is
                                                  // there, so the answer is this one box, found as a
                                                  // short one.
                                                  b[11]->setSize(Vec3(1));
                                                },
                                                depths(99.7f, 100.2f)},
                                     FilingCase{"TurnedIntoATriggerAndBack",
                                                [](Engine&, std::vector<BoxCollider*>& b) {
                                                  // Box 0 must disappear from the solids. Box 2 ends
                                                  // as it began and must show up exactly once.
                                                  b[0]->setTrigger(true);
                                                  b[2]->setTrigger(true);
                                                  b[2]->setTrigger(false);
                                                },
                                                depths(-1, 9)},
                                     FilingCase{"LeftAndJoinedAgain",
                                                [](Engine&, std::vector<BoxCollider*>& b) {
                                                  // Moved while out of physics, then enabled as a new
                                                  // participant: it covers 7.7 to 8.7 and belongs
                                                  // after all the others, no longer first.
                                                  b[0]->setEnabled(false);
                                                  b[0]->object().setPosition({0, 0, 8.2f});
                                                  b[0]->setEnabled(true);
                                                },
                                                depths(7.5f, 9)},
                                     FilingCase{"Destroyed",
                                                [](Engine& e, std::vector<BoxCollider*>& b) {
                                                  b[3]->object().setPosition({0, 0, 0.5f});
                                                  // The pointer b[2] dangles after this, so nothing
                                                  // may use that entry again. Box 3, now covering 0 to
                                                  // 1, has to be found next to the gap.
                                                  e.scene().destroy(b[2]->object());
                                                },
                                                depths(-1, 9)}),
                         [](const ::testing::TestParamInfo<FilingCase>& info) {
                           // The name becomes part of the test's name, so it has to be unique in
                           // the list and made of letters and digits.
                           return info.param.name;
                         });

// Writes which box entered it, by index.
class EntryJournal : public plat::Component {
 public:
  // Borrowed from the test, which must set it before the first step, as the callback uses it
  // unchecked.
  std::vector<std::string>* journal = nullptr;
  void onTriggerEnter(Collider& other) override { journal->push_back(other.object().name()); }
};

// A zone runs down a road of boxes that jump about, turn, resize and switch kind between frames;
// at each frame the zone must hear, in joining order, of every box that overlaps it now and did
// not at the frame before, and a body's query must find what the boxes say one by one.
TEST(DepthFilingSoakTest, EntriesAndQueriesMatchTheBoxesOneByOne) {
  Engine engine;
  // A fixed seed makes a failure repeat on the same build. The library's distributions are not
  // specified bit for bit, so another standard library may draw a different road.
  std::mt19937 random(7);
  auto uniform = [&](float from, float to) {
    return std::uniform_real_distribution<float>(from, to)(random);
  };
  BoxCollider& zone = physics_test::makeBox(engine, "Zone", Vec3(0), Vec3(3, 3, 12), true);
  std::vector<std::string> journal;
  zone.object().addComponent<EntryJournal>()->journal = &journal;
  std::vector<BoxCollider*> boxes;
  // Every third box starts as a trigger; the zone must report both kinds. The index serves as the
  // name, which lets the journal be compared with the list position.
  for (int i = 0; i < 120; ++i)
    boxes.push_back(&physics_test::makeBox(engine, std::to_string(i),
                                           {uniform(-2, 2), uniform(-2, 2), uniform(-50, 650)},
                                           Vec3(uniform(0.2f, 3)), i % 3 == 0));
  // What overlapped at the last step. All false to begin with, since no step has yet seen a
  // contact.
  std::vector<bool> inside(boxes.size(), false);
  // Reused from frame to frame without clearing, so the comparison relies on findSolids replacing
  // the contents rather than adding to them.
  std::vector<Bounds> found;
  for (int frame = 0; frame < 400; ++frame) {
    zone.object().setPosition({0, 0, 1.5f * static_cast<float>(frame)});
    // The changes come before the expectation is worked out, so that it and the step see the same
    // scene. One box may be drawn more than once.
    for (int change = 0; change < 6; ++change) {
      BoxCollider& box = *boxes[random() % boxes.size()];
      switch (random() % 4) {
        case 0:
          // Places the box near the zone, which reaches 6 each way in depth, so that entries and
          // departures stay frequent along the whole road.
          box.object().setPosition(zone.object().position() + Vec3(0, 0, uniform(-20, 20)));
          break;
        case 1:
          box.object().setLocalEulerAngles({0, uniform(0, 360), 0});
          break;
        case 2:
          // Depths from 0.1 to 200 make boxes switch between short and very long.
          box.setSize({1, 1, uniform(0.1f, 200)});
          break;
        default:
          // Changing kind is not leaving: a box already inside keeps its mark below, so the zone
          // must not hear of it a second time.
          box.setTrigger(!box.isTrigger());
          break;
      }
    }
    std::vector<std::string> expected;
    // Boxes joined in index order and none leaves physics during the run, so walking the list
    // yields joining order.
    for (size_t i = 0; i < boxes.size(); ++i) {
      const bool now = boxes[i]->worldBounds().overlaps(zone.worldBounds());
      if (now && !inside[i]) expected.push_back(boxes[i]->object().name());
      inside[i] = now;
    }
    journal.clear();
    engine.step(1.0f / 60);
    // Stops at the first mismatch, because each frame's expectation builds on the contacts of the
    // one before.
    ASSERT_EQ(journal, expected) << "frame " << frame;

    // Grows the zone's bounds by up to 30, so the query also covers depths the trigger check does
    // not.
    const Bounds region = zone.worldBounds().expanded(uniform(0, 30));
    engine.physics().findSolids(region, zone.object(), found);
    expectSameBounds(found, solidsOneByOne(engine, region, zone.object()));
  }
}

}  // namespace
