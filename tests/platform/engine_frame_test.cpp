// The frame order and lifecycle that every game component relies on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace {

using plat::Component;
using plat::Engine;
using plat::Object;
using plat::Routine;

// Drives an Engine by hand, one step() per frame, and checks what components, routines, timers,
// the clock and the log show afterwards. Recorder writes a word for each lifecycle call into the
// fixture's list, reached through the global journal pointer, so a test can compare the whole
// sequence so far with the expected one. The list grows until the test clears it. Tests that need
// other behaviour define small components of their own and read their fields after the step.
constexpr float kDt = 1.0f / 60;

// Set for the lifetime of a JournalTest fixture. note() uses it unchecked, so Recorder belongs in
// tests built on that fixture.
std::vector<std::string>* journal = nullptr;

void note(const std::string& what) {
  journal->push_back(what);
}

class Recorder : public Component {
 public:
  void awake() override { note("awake"); }
  void onEnable() override { note("enable"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void lateUpdate() override { note("late"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
};

class JournalTest : public ::testing::Test {
 protected:
  // The constructor body runs once the members exist, so the pointer refers to a live list.
  // GoogleTest builds a new fixture per test, which gives each one an empty list and a fresh
  // engine.
  JournalTest() { journal = &lines; }
  ~JournalTest() override { journal = nullptr; }
  std::vector<std::string> lines;
  Engine engine;
};

using EngineFrameTest = JournalTest;

TEST_F(EngineFrameTest, LifecycleRunsInContractOrder) {
  Object& o = engine.scene().createObject("A");
  o.addComponent<Recorder>();
  // No frame has run yet: awake and enable happen inside addComponent(), while start waits for the
  // first step.
  EXPECT_EQ(lines, (std::vector<std::string>{"awake", "enable"}));
  engine.step(kDt);
  engine.step(kDt);
  EXPECT_EQ(lines, (std::vector<std::string>{"awake", "enable", "start", "update", "late", "update",
                                             "late"}));
  lines.clear();
  o.setActive(false);
  engine.step(kDt);
  o.setActive(true);
  engine.scene().destroy(o);
  // The inactive frame adds nothing. Reactivating gives enable alone, without a second awake or
  // start, and since no step follows, disable and destroy must both come from within destroy().
  EXPECT_EQ(lines, (std::vector<std::string>{"disable", "enable", "disable", "destroy"}));
}

TEST_F(EngineFrameTest, ComponentOnInactiveObjectAwakesOnFirstActivation) {
  Object& o = engine.scene().createObject("A");
  o.setActive(false);
  // On an inactive object even awake is put off, so the list is still empty after a whole frame.
  o.addComponent<Recorder>();
  engine.step(kDt);
  EXPECT_TRUE(lines.empty());
  o.setActive(true);
  engine.step(kDt);
  EXPECT_EQ(lines, (std::vector<std::string>{"awake", "enable", "start", "update", "late"}));
}

TEST_F(EngineFrameTest, DeactivatingAParentDisablesChildren) {
  Object& parent = engine.scene().createObject("Parent");
  Object& child = engine.scene().createObject("Child", &parent);
  auto* c = child.addComponent<Recorder>();
  engine.step(kDt);
  parent.setActive(false);
  EXPECT_FALSE(child.activeInHierarchy());
  // The child's own flag stays set; the parent takes away only its effective state, which is what
  // the component follows.
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(c->isActiveAndEnabled());
  lines.clear();
  engine.step(kDt);
  EXPECT_TRUE(lines.empty());
}

TEST_F(EngineFrameTest, ComponentCreatedDuringUpdateStartsNextFrame) {
  struct Spawner : Component {
    void update() override {
      // The guard keeps it to one Recorder. Added in the middle of update, it gets awake and
      // enable at once but misses even the late phase of that frame.
      if (!spawned) object().addComponent<Recorder>();
      spawned = true;
    }
    bool spawned = false;
  };
  engine.scene().createObject("A").addComponent<Spawner>();
  engine.step(kDt);
  EXPECT_EQ(lines, (std::vector<std::string>{"awake", "enable"}));
  engine.step(kDt);
  EXPECT_EQ(lines, (std::vector<std::string>{"awake", "enable", "start", "update", "late"}));
}

// A flag raised in a per-frame call is seen by a routine in the same frame.
TEST_F(EngineFrameTest, RoutinesRunAfterPerFrameCalls) {
  struct Flagger : Component {
    void update() override { flag = true; }
    bool flag = false;
  };
  struct Poller : Component {
    Flagger* flagger = nullptr;
    long long seenAt = -1;
    Routine poll() {
      // The null test lets the routine wait from frame 0, before a flagger exists. One is handed
      // over between the two steps.
      while (!flagger || !flagger->flag)
        co_await plat::nextFrame();
      seenAt = plat::engine().time().frameCount();
    }
    void start() override { startRoutine(poll(), "poll"); }
  };
  Object& o = engine.scene().createObject("A");
  auto* poller = o.addComponent<Poller>();
  Object& later = engine.scene().createObject("B");
  engine.step(kDt);  // frame 0: poller starts its routine
  poller->flagger = later.addComponent<Flagger>();
  engine.step(kDt);  // frame 1: flagger starts, then updates, then the routine sees it
  EXPECT_EQ(poller->seenAt, 1);
}

TEST_F(EngineFrameTest, ClockCountsFramesAndTime) {
  for (int i = 0; i < 3; ++i)
    engine.step(0.02f);
  // The first frame has number 0 and time 0, so three steps end in frame 2 at 2 * 0.02 = 0.04 s.
  EXPECT_EQ(engine.time().frameCount(), 2);
  EXPECT_NEAR(engine.time().time(), 0.04, 1e-9);
  EXPECT_FLOAT_EQ(engine.time().deltaTime(), 0.02f);
  EXPECT_FLOAT_EQ(engine.time().smoothDeltaTime(), 0.02f);
  engine.step(0.04f);
  EXPECT_GT(engine.time().smoothDeltaTime(), 0.02f);
  EXPECT_LT(engine.time().smoothDeltaTime(), 0.04f);
}

// Counts the waits of 0.1 s of game time its routine went through, and a timer's calls.
class SlowedClocks : public Component {
 public:
  int waitsDone = 0;
  int timerCalls = 0;
  void start() override { startRoutine(Wait()); }
  Routine Wait() {
    while (true) {
      co_await plat::waitSeconds(0.1f);
      ++waitsDone;
    }
  }
};

TEST_F(EngineFrameTest, TheTimeScaleSlowsGameTimeFromTheNextFrame) {
  SlowedClocks& clocks = *engine.scene().createObject("Clocks").addComponent<SlowedClocks>();
  engine.timers().delayedCall(nullptr, 0.2f, [&] { ++clocks.timerCalls; });
  engine.step(kDt);
  engine.setTimeScale(0.25f);
  EXPECT_FLOAT_EQ(engine.time().deltaTime(), kDt) << "the frame that ran keeps its step";
  for (int i = 0; i < 24; ++i) {
    engine.step(kDt);
    EXPECT_FLOAT_EQ(engine.time().deltaTime(), kDt * 0.25f);
  }
  // 25 frames: one of a whole step, then 24 of a quarter: 7 steps of game time.
  engine.step(kDt);
  // The clock holds the steps of the frames before the current one, so the last quarter is not in
  // it yet. 7 / 60 is about 0.117 s: past one wait of 0.1 s, short of a second and of the 0.2 s
  // timer.
  EXPECT_NEAR(engine.time().time(), 7 * kDt, 1e-6);
  EXPECT_EQ(clocks.waitsDone, 1) << "a 0.1 s wait takes 6 steps of game time";
  EXPECT_EQ(clocks.timerCalls, 0) << "a 0.2 s timer 12";
  engine.setTimeScale(1);
  engine.step(kDt);
  EXPECT_FLOAT_EQ(engine.time().deltaTime(), kDt);
  // 1 + 24 + 1 + 1 = 27 steps, numbered from 0, whatever their scale.
  EXPECT_EQ(engine.time().frameCount(), 26) << "frames count as they come";
}

TEST_F(EngineFrameTest, UnknownPlatformSceneLogsAndChangesNothing) {
  Object& kept = engine.scene().createObject("Kept");
  engine.loadScene("Nowhere");
  engine.step(kDt);
  EXPECT_TRUE(kept.isAlive());
  // Stops the test here if nothing was logged, since back() needs at least one line.
  ASSERT_FALSE(engine.log().lines().empty());
  EXPECT_EQ(engine.log().lines().back().level, plat::LogLevel::Error);
  EXPECT_NE(engine.log().lines().back().text.find("Nowhere"), std::string::npos);
}

}  // namespace
