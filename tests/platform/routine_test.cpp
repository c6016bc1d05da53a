// Routines: first step at once, waits, stops, and their end with the host object.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/engine.h"

namespace {

using plat::Component;
using plat::Engine;
using plat::Object;
using plat::Routine;

constexpr float kDt = 1.0f / 60;

// Records the frame number at its routines' steps, so a test can read off when they ran. The
// routines are member coroutines: they keep using this component's `steps` even when another
// component hosts them.
struct Host : Component {
  std::vector<long long> steps;

  long long frame() const { return plat::engine().time().frameCount(); }

  Routine everyFrame(int count) {
    for (int i = 0; i < count; ++i) {
      steps.push_back(frame());
      co_await plat::nextFrame();
    }
  }
  Routine afterSeconds(float seconds) {
    steps.push_back(frame());
    co_await plat::waitSeconds(seconds);
    steps.push_back(frame());
  }
  Routine forever() {
    for (;;) {
      steps.push_back(frame());
      co_await plat::nextFrame();
    }
  }
  Routine chain() {
    steps.push_back(frame());
    co_await plat::nextFrame();
    startRoutine(everyFrame(2), "next");
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  RoutineTest() : object(engine.scene().createObject("Host")), host(*object.addComponent<Host>()) {}
  void run(int frames) {
    for (int i = 0; i < frames; ++i)
      engine.step(kDt);
  }
  // Declared before the two references because members are initialised in declaration order and
  // both come out of this engine's scene.
  Engine engine;
  Object& object;
  Host& host;
};

TEST_F(RoutineTest, FirstStepRunsWhenStartedThenOncePerFrame) {
  engine.step(kDt);  // frame 0
  host.startRoutine(host.everyFrame(3));
  EXPECT_EQ(host.steps, (std::vector<long long>{0}));
  // Frames 1 and 2 run the remaining steps. Frame 3 only resumes the last wait so that the loop
  // can end, which is why no routine is running after four frames.
  run(4);
  EXPECT_EQ(host.steps, (std::vector<long long>{0, 1, 2}));
  EXPECT_EQ(host.runningRoutines(), 0);
}

TEST_F(RoutineTest, WaitSecondsResumesInTheFrameThatReachesTheTime) {
  host.startRoutine(host.afterSeconds(2.0f));
  run(130);
  ASSERT_EQ(host.steps.size(), 2u);
  // 2 s at 60 frames a second is 120 frames; running 130 leaves room for the resume.
  EXPECT_EQ(host.steps[1] - host.steps[0], 120);
}

TEST_F(RoutineTest, ZeroSecondWaitStillEndsTheStep) {
  engine.step(kDt);
  host.startRoutine(host.afterSeconds(0));
  EXPECT_EQ(host.steps.size(), 1u);
  engine.step(kDt);
  EXPECT_EQ(host.steps, (std::vector<long long>{0, 1}));
}

TEST_F(RoutineTest, StartingAnotherRoutineAsTheLastStep) {
  engine.step(kDt);  // frame 0
  host.startRoutine(host.chain());
  run(4);
  // chain: frame 0, then frame 1 starts the next routine, whose first step runs at once.
  EXPECT_EQ(host.steps, (std::vector<long long>{0, 1, 2}));
}

TEST_F(RoutineTest, StopByNameStopsOnlyThatName) {
  host.startRoutine(host.forever(), "A");
  host.startRoutine(host.forever(), "B");
  run(1);
  host.stopRoutine("A");
  EXPECT_EQ(host.runningRoutines("A"), 0);
  EXPECT_EQ(host.runningRoutines("B"), 1);
  host.steps.clear();
  run(2);
  EXPECT_EQ(host.steps.size(), 2u);  // only B goes on
}

TEST_F(RoutineTest, StopAllAndDeactivationAndDestructionEndRoutines) {
  host.startRoutine(host.forever());
  host.stopAllRoutines();
  EXPECT_EQ(host.runningRoutines(), 0);

  host.startRoutine(host.forever());
  object.setActive(false);
  EXPECT_EQ(host.runningRoutines(), 0);
  // An inactive host refuses new routines, so it has to be active again before the next start.
  object.setActive(true);

  // The routine's code lives on in a component elsewhere; only its host goes.
  Object& other = engine.scene().createObject("Other");
  auto* owner = other.addComponent<Host>();
  host.startRoutine(owner->forever());
  engine.scene().destroy(object);
  // Drops the step taken at the start, so an entry found later could only come from a frame after
  // the host went.
  owner->steps.clear();
  run(2);
  EXPECT_TRUE(owner->steps.empty());
}

TEST_F(RoutineTest, RoutineOnInactiveHostIsNotStarted) {
  object.setActive(false);
  // Calling forever() only builds the coroutine; its body waits for startRoutine(), so a refused
  // start leaves no step behind.
  EXPECT_EQ(host.startRoutine(host.forever()), 0u);
  EXPECT_TRUE(host.steps.empty());
  EXPECT_EQ(engine.log().lines().back().level, plat::LogLevel::Error);
}

// A routine may run code of one component while hosted by another; it then lives and dies with
// its host.
TEST_F(RoutineTest, RoutineHostedByAnotherComponent) {
  Object& other = engine.scene().createObject("Other");
  auto* owner = other.addComponent<Host>();
  host.startRoutine(owner->forever());
  run(2);
  // One step at the start plus one in each of the two frames.
  EXPECT_EQ(owner->steps.size(), 3u);
  owner->stopAllRoutines();  // not the host: nothing stops
  run(1);
  EXPECT_EQ(owner->steps.size(), 4u);
  host.stopAllRoutines();
  run(1);
  EXPECT_EQ(owner->steps.size(), 4u);
}

TEST_F(RoutineTest, RoutineThatStopsItselfEndsAfterItsStep) {
  struct SelfStopper : Component {
    int steps = 0;
    Routine run() {
      for (;;) {
        ++steps;
        // The stop comes from inside the running step, so the coroutine still goes on to its
        // co_await and is not resumed after it. The start gives step 1, the first frame step 2,
        // and the other four frames add nothing.
        if (steps == 2) stopAllRoutines();
        co_await plat::nextFrame();
      }
    }
  };
  auto* s = object.addComponent<SelfStopper>();
  s->startRoutine(s->run());
  run(5);
  EXPECT_EQ(s->steps, 2);
  EXPECT_EQ(s->runningRoutines(), 0);
}

}  // namespace
