// Trigger entries: who hears of a collider entering a trigger volume, and how often.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/character_body.h"
#include "platform/physics_test_scene.h"

namespace {

using plat::BoxCollider;
using plat::Collider;
using plat::Component;
using plat::Engine;
using plat::Object;
using plat::Vec3;
using Journal = std::vector<std::string>;

constexpr float kDt = 1.0f / 60;
// Both spots lie far outside every zone in these tests, and apart from each other.
const Vec3 kParking{-100, -100, -100};
const Vec3 kAway{50, 0, 0};

// Writes "<its name> <other object's name>" for every entry it hears of, then reacts.
class EntryLog : public Component {
 public:
  std::string name;
  Journal* journal = nullptr;
  // Empty unless a test sets it, and tested before the call, since calling an empty std::function
  // throws.
  std::function<void(Collider&)> reaction;

  void onTriggerEnter(Collider& other) override {
    // Written before the reaction runs, because a reaction may destroy the other object and its
    // name with it.
    journal->push_back(name + " " + other.object().name());
    if (reaction) reaction(other);
  }
};

// Zones have half size 1 and items 0.5, so a zone and an item overlap while their centres are less
// than 1.5 apart on every axis. The tests set up a scene, run steps and compare the journal, where
// the order of lines is the order of calls.
class TriggerTest : public ::testing::Test {
 protected:
  // May be called again for the same object, which then has several listeners, each writing under
  // its own name.
  EntryLog& listen(Object& o, std::string name) {
    auto* log = o.addComponent<EntryLog>();
    log->name = std::move(name);
    log->journal = &journal;
    return *log;
  }
  // A listening trigger volume of size 2 at `position`, heard as `name`.
  BoxCollider& makeZone(const std::string& name, Vec3 position) {
    BoxCollider& zone = physics_test::makeBox(engine, name, position, Vec3(2), true);
    listen(zone.object(), name);
    return zone;
  }
  BoxCollider& makeItem(const std::string& name, Vec3 position, bool isTrigger = false) {
    return physics_test::makeBox(engine, name, position, Vec3(1), isTrigger);
  }
  void steps(int count) {
    for (int i = 0; i < count; ++i)
      engine.step(kDt);
  }

  Engine engine;
  Journal journal;
};

using TriggerEntryTest = TriggerTest;

TEST_F(TriggerEntryTest, FiresOncePerEntryAndAgainAfterLeaving) {
  makeZone("Zone", Vec3(0));
  Object& coin = makeItem("Coin", kAway).object();
  steps(2);
  EXPECT_TRUE(journal.empty());

  coin.setPosition({0.5f, 0, 0});
  // Three steps with the coin inside, yet one line: staying inside is not a new entry.
  steps(3);
  EXPECT_EQ(journal, (Journal{"Zone Coin"}));

  coin.setPosition(kAway);
  // This step is what sees the coin outside; without it the return would count as one long stay.
  steps(1);
  coin.setPosition({0, 0.5f, 0});
  steps(3);
  EXPECT_EQ(journal, (Journal{"Zone Coin", "Zone Coin"}));
}

// Zones far apart along the road, items joined in a mixed order: each zone hears of what overlaps
// it, zones in the order they joined and each zone's items in the order those joined, whether an
// item is short or spans the whole stretch between them.
TEST_F(TriggerEntryTest, EntriesComeByZoneThenByJoiningOrder) {
  // Joined first although it is deeper, so sorting zones by depth would give the wrong journal.
  makeZone("Far", Vec3(0, 0, 60));
  makeZone("Near", Vec3(0));
  makeItem("A", Vec3(0, 0, 60.5f));
  makeItem("B", Vec3(0, 0, 0.5f));
  // Covers -5 to 65 and so reaches both zones, Near at -1 to 1 and Far at 59 to 61. Each reports
  // it between its other items, by joining order.
  physics_test::makeBox(engine, "Long", Vec3(0, 0, 30), Vec3(1, 1, 70));
  // Covers 29.5 to 30.5, which no zone reaches, so it must be missing from the journal.
  makeItem("Between", Vec3(0, 0, 30));
  makeItem("D", Vec3(0, 0, 59.5f), true);
  makeItem("E", Vec3(0, 0, -0.5f));
  steps(2);
  EXPECT_EQ(journal, (Journal{"Far A", "Far Long", "Far D", "Near B", "Near Long", "Near E"}));
}

struct SeparationCase {
  const char* name;
  std::function<void(BoxCollider&)> leave;
  std::function<void(BoxCollider&)> comeBack;
  // Whether a step runs between leaving and coming back, that is, whether physics gets a chance to
  // notice the gap.
  bool checkedWhileApart;
  // Total over the whole test, counting the entry made by the first step.
  int entries;
};

// The fixture is already a gtest Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class TriggerSeparationTest : public TriggerTest,
                              public ::testing::WithParamInterface<SeparationCase> {};

TEST_P(TriggerSeparationTest, ANewOverlapAfterSeparatingFiresAgain) {
  const SeparationCase& c = GetParam();
  makeZone("Zone", Vec3(0));
  BoxCollider& coin = makeItem("Coin", Vec3(0));
  steps(1);
  c.leave(coin);
  if (c.checkedWhileApart) steps(1);
  c.comeBack(coin);
  steps(2);
  // Parentheses choose the constructor taking a count and a value: 2 entries mean the same line
  // twice.
  EXPECT_EQ(journal, Journal(c.entries, "Zone Coin"));
}

INSTANTIATE_TEST_SUITE_P(
    TriggerWays, TriggerSeparationTest,
    ::testing::Values(
        SeparationCase{"MovedAway", [](BoxCollider& b) { b.object().setPosition(kAway); },
                       [](BoxCollider& b) { b.object().setPosition(Vec3(0)); }, true, 2},
        // No check saw them apart, so they never separated.
        SeparationCase{"MovedAwayAndBackWithinAFrame",
                       [](BoxCollider& b) { b.object().setPosition(kAway); },
                       [](BoxCollider& b) { b.object().setPosition(Vec3(0)); }, false, 1},
        SeparationCase{"Deactivated", [](BoxCollider& b) { b.object().setActive(false); },
                       [](BoxCollider& b) { b.object().setActive(true); }, true, 2},
        SeparationCase{"Disabled", [](BoxCollider& b) { b.setEnabled(false); },
                       [](BoxCollider& b) { b.setEnabled(true); }, true, 2},
        // Leaving physics ends the contact even when no check happened meanwhile.
        SeparationCase{"ReEnabledWithinAFrame", [](BoxCollider& b) { b.setEnabled(false); },
                       [](BoxCollider& b) { b.setEnabled(true); }, false, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// The second coin has the name and place of the first, so its entry shows that a contact belongs
// to the collider and ends with it.
TEST_F(TriggerEntryTest, DestroyedColliderEndsItsContact) {
  makeZone("Zone", Vec3(0));
  Object& coin = makeItem("Coin", Vec3(0)).object();
  steps(1);
  engine.scene().destroy(coin);
  steps(2);
  makeItem("Coin", Vec3(0));
  steps(2);
  EXPECT_EQ(journal, (Journal{"Zone Coin", "Zone Coin"}));
}

class TriggerPairTest : public TriggerTest, public ::testing::WithParamInterface<bool> {};

// The zones lie 0.5 apart and both listen, so each must hear of the other once. Which line comes
// first depends on the joining order, so the lines are counted instead of compared as a list.
TEST_P(TriggerPairTest, BothSidesHearOfATriggerPairOnce) {
  const bool magnetFirst = GetParam();
  if (magnetFirst) makeZone("Magnet", {0.5f, 0, 0});
  makeZone("Runner", Vec3(0));
  if (!magnetFirst) makeZone("Magnet", {0.5f, 0, 0});
  steps(3);
  EXPECT_EQ(journal.size(), 2u);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Runner Magnet"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Magnet Runner"), 1);
}

INSTANTIATE_TEST_SUITE_P(TriggerOrders, TriggerPairTest, ::testing::Bool());

TEST_F(TriggerEntryTest, OnlyTriggersHearOfEntries) {
  makeZone("Zone", Vec3(0));
  // A solid collider with a listener and a trigger without one: neither side hears anything.
  BoxCollider& wall = makeItem("Wall", {0.5f, 0, 0});
  // Wall covers x 0 to 1 and Silent -1 to 0: they merely touch, so they do not form a pair of
  // their own.
  listen(wall.object(), "Wall");
  makeItem("Silent", {-0.5f, 0, 0}, true);
  steps(2);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Zone Wall"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Zone Silent"), 1);
  // Rules out a "Wall Zone" line: being solid, the wall hears nothing even though it has a
  // listener.
  EXPECT_EQ(journal.size(), 2u);
}

TEST_F(TriggerEntryTest, SolidBodiesAreReported) {
  makeZone("Spawn", {0, 1, 10});
  Object& runner = engine.scene().createObject("Runner");
  runner.addComponent<plat::CharacterBody>();
  steps(1);
  // The capsule now covers z 9 to 10 and y 0 to 2, inside the zone's 9 to 11 and 0 to 2. In the
  // step before it stood at the origin, far off.
  runner.setPosition({0, 0, 9.5f});
  steps(2);
  EXPECT_EQ(journal, (Journal{"Spawn Runner"}));
}

// Nests Holder, Runner, Zone and Charm around one point, so that all their boxes overlap. A
// trigger must skip its own object, those above and those below, which leaves the unrelated coin
// as the single thing both triggers report.
TEST_F(TriggerEntryTest, NeverReportsItsOwnHierarchy) {
  Object& holder = engine.scene().createObject("Holder");
  physics_test::addBox(holder, Vec3(6));
  Object& runner = engine.scene().createObject("Runner", &holder);
  physics_test::addBox(runner, Vec3(2), true);
  physics_test::addBox(runner, Vec3(1));  // the runner's own solid body
  listen(runner, "Runner");
  Object& zone = engine.scene().createObject("Zone", &runner);
  physics_test::addBox(zone, Vec3(4), true);
  listen(zone, "Zone");
  Object& charm = engine.scene().createObject("Charm", &zone);
  physics_test::addBox(charm, Vec3(1));
  makeItem("Coin", {0.5f, 0, 0});
  steps(2);
  EXPECT_EQ(journal, (Journal{"Runner Coin", "Zone Coin"}));
}

struct QuietCase {
  const char* name;
  Vec3 coinPosition;
  // Runs before the first step, so whatever it switches off was never seen in contact.
  std::function<void(BoxCollider& zone, BoxCollider& coin)> prepare;
  int entries;
};

class TriggerQuietTest : public TriggerTest, public ::testing::WithParamInterface<QuietCase> {};

TEST_P(TriggerQuietTest, ReportsOnlyLiveOverlapsWithAListener) {
  const QuietCase& c = GetParam();
  BoxCollider& zone = makeZone("Zone", Vec3(0));
  BoxCollider& coin = makeItem("Coin", c.coinPosition);
  c.prepare(zone, coin);
  steps(2);
  EXPECT_EQ(journal, Journal(c.entries, "Zone Coin"));
}

void nothing(BoxCollider&, BoxCollider&) {}

// Half sizes 1 and 0.5 meet at a distance of 1.5. At 1.499 the boxes share 0.001 and count as
// overlapping; at exactly 1.5 they share a face or an edge but no volume, and no entry follows.
INSTANTIATE_TEST_SUITE_P(
    TriggerCases, TriggerQuietTest,
    ::testing::Values(QuietCase{"Overlapping", {0.5f, 0, 0}, nothing, 1},
                      QuietCase{"OverlappingBySliver", {1.499f, 0, 0}, nothing, 1},
                      QuietCase{"TouchingFaces", {1.5f, 0, 0}, nothing, 0},
                      QuietCase{"TouchingEdges", {1.5f, 1.5f, 0}, nothing, 0},
                      QuietCase{"OtherDisabled",
                                {0.5f, 0, 0},
                                [](BoxCollider&, BoxCollider& coin) { coin.setEnabled(false); },
                                0},
                      QuietCase{
                          "OtherInactive",
                          {0.5f, 0, 0},
                          [](BoxCollider&, BoxCollider& coin) { coin.object().setActive(false); },
                          0},
                      QuietCase{"ZoneDisabled",
                                {0.5f, 0, 0},
                                [](BoxCollider& zone, BoxCollider&) { zone.setEnabled(false); },
                                0},
                      QuietCase{"ZoneIsSolid",
                                {0.5f, 0, 0},
                                [](BoxCollider& zone, BoxCollider&) { zone.setTrigger(false); },
                                0},
                      QuietCase{"ListenerDisabled",
                                {0.5f, 0, 0},
                                [](BoxCollider& zone, BoxCollider&) {
                                  // The zone itself stays in physics; it merely has nobody enabled
                                  // to tell.
                                  zone.object().getComponent<EntryLog>()->setEnabled(false);
                                },
                                0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerEntryTest, ListenerEnabledLaterHearsOfWhatIsInside) {
  BoxCollider& zone = makeZone("Zone", Vec3(0));
  makeItem("Coin", Vec3(0));
  EntryLog& log = *zone.object().getComponent<EntryLog>();
  // Off before the first step, so the coin's entry happens while nobody hears it. That must not
  // use the entry up: once the listener is on, it is told, and told once.
  log.setEnabled(false);
  steps(2);
  log.setEnabled(true);
  steps(2);
  EXPECT_EQ(journal, (Journal{"Zone Coin"}));
}

struct ReactionCase {
  const char* name;
  // What the zone's first listener does on its first call.
  std::function<void(Collider& zone, Collider& other)> react;
  // The full journal after three steps, so a call that comes late in a later step fails the case
  // too.
  Journal expected;
};

class TriggerReactionTest : public TriggerTest,
                            public ::testing::WithParamInterface<ReactionCase> {};

// Two listeners on one zone, two coins entering at once: a listener that moves, deactivates or
// destroys things mid-pass spares everyone a call about a collider that is gone or away.
TEST_P(TriggerReactionTest, ListenersMayChangeTheSceneMidPass) {
  const ReactionCase& c = GetParam();
  BoxCollider& zone = makeZone("First", Vec3(0));
  listen(zone.object(), "Second");
  makeItem("A", {0.5f, 0, 0});
  makeItem("B", {-0.5f, 0, 0});
  bool reacted = false;
  // Gets the listener added first, the one named First, so Second is still waiting for its call
  // about A when the reaction runs.
  zone.object().getComponent<EntryLog>()->reaction = [&](Collider& other) {
    // std::exchange returns the old flag and sets it, so the reaction runs on the first call
    // alone. Later calls, such as the one for B, are just written down.
    if (!std::exchange(reacted, true)) c.react(zone, other);
  };
  steps(3);
  EXPECT_EQ(journal, c.expected);
}

// Calls go item by item and, within an item, listener by listener. When First removes A, Second is
// not told of A, but B still reaches both. When First removes the zone, both Second's call and
// everything about B fall away, leaving one line.
INSTANTIATE_TEST_SUITE_P(
    TriggerReactions, TriggerReactionTest,
    ::testing::Values(
        ReactionCase{"ParksTheOther",
                     [](Collider&, Collider& other) { other.object().setPosition(kParking); },
                     {"First A", "First B", "Second B"}},
        ReactionCase{"DeactivatesTheOther",
                     [](Collider&, Collider& other) { other.object().setActive(false); },
                     {"First A", "First B", "Second B"}},
        ReactionCase{
            "DestroysTheOther",
            [](Collider&, Collider& other) { other.object().scene().destroy(other.object()); },
            {"First A", "First B", "Second B"}},
        ReactionCase{"DeactivatesItsZone",
                     [](Collider& zone, Collider&) { zone.object().setActive(false); },
                     {"First A"}},
        ReactionCase{
            "DestroysItsZone",
            [](Collider& zone, Collider&) { zone.object().scene().destroy(zone.object()); },
            {"First A"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerEntryTest, ZoneMissesAnItemParkedBeforeItsTurnAndHearsOfItsReturn) {
  BoxCollider& runner = makeZone("Runner", Vec3(0));
  // Covers z 1.5 to 3.5 while the runner's zone ends at 1, so the two do not hear each other. The
  // coin at 1.25 covers 0.75 to 1.75 and overlaps both.
  makeZone("Magnet", {0, 0, 2.5f});
  Object& coin = makeItem("Coin", {0, 0, 1.25f}).object();
  // The runner joined first and so has its turn first; parking the coin then takes it out of the
  // magnet's reach within the same step. This reaction runs on every entry, so the coin must later
  // return outside the runner's zone or it would be parked again.
  runner.object().getComponent<EntryLog>()->reaction = [](Collider& other) {
    other.object().setPosition(kParking);
  };
  steps(1);
  EXPECT_EQ(journal, (Journal{"Runner Coin"}));

  // Back, inside the magnet's zone only: the magnet was never told of it before.
  coin.setPosition({0, 0, 2.5f});
  steps(2);
  EXPECT_EQ(journal, (Journal{"Runner Coin", "Magnet Coin"}));
}

}  // namespace
