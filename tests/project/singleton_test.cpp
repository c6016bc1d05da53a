// The single-instance base and the analytics stub built on it.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "project/analytics.h"

namespace {

using tr::Analytics;

// Counts log lines, not occurrences: a line holding the text twice adds one. The cast only serves
// to reach log() from a const engine; the lines are read and not changed.
int LinesContaining(const plat::Engine& engine, const std::string& text) {
  int n = 0;
  for (const auto& line : const_cast<plat::Engine&>(engine).log().lines())
    if (line.text.find(text) != std::string::npos) ++n;
  return n;
}

TEST(Singleton, TheFirstUseMakesOneKeptObjectAndLaterUsesReturnIt) {
  plat::Engine engine;
  // Instance() takes no engine, so it works on the one alive at the time, which is why each test
  // constructs its engine first.
  auto first = Analytics::Instance();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->object().name(), "(singleton) Analytics");
  EXPECT_TRUE(first->object().keepAcrossLoads());
  EXPECT_EQ(LinesContaining(engine,
                            "[Singleton] An instance of Analytics is needed in the scene, "
                            "so '(singleton) Analytics'"),
            1);
  // The line count is taken after the first call has logged its message. An equal count after the
  // second call shows that returning the existing object writes nothing.
  const size_t lines = engine.log().lines().size();
  auto second = Analytics::Instance();
  EXPECT_EQ(second.get(), first.get());
  EXPECT_EQ(engine.log().lines().size(), lines);
  EXPECT_EQ(engine.scene().findObjectsOfType<Analytics>().size(), 1u);
}

TEST(Singleton, APlacedComponentIsUsedAndNamed) {
  plat::Engine engine;
  // The result must be this very component, so a placed one takes the place of creating a
  // "(singleton)" object, and the log names the object that carries it, Tracker.
  auto* placed = engine.scene().createObject("Tracker").addComponent<Analytics>();
  EXPECT_EQ(Analytics::Instance().get(), placed);
  EXPECT_EQ(LinesContaining(engine, "[Singleton] Using instance already created: Tracker"), 1);
}

TEST(Singleton, SeveralPlacedComponentsAreAnError) {
  plat::Engine engine;
  engine.scene().createObject("A").addComponent<Analytics>();
  engine.scene().createObject("B").addComponent<Analytics>();
  // Having two candidates is logged as an error, yet the call still gives an instance. Which of A
  // and B it gives is left open here.
  EXPECT_TRUE(Analytics::Instance());
  EXPECT_EQ(LinesContaining(engine,
                            "[Singleton] Something went really wrong  - there should never "
                            "be more than 1 singleton! Reopening the scene might fix it."),
            1);
}

TEST(Singleton, AfterADestroyedInstanceItGivesNoneForGoodAndCallsStaySafe) {
  plat::Engine engine;
  auto made = Analytics::Instance();
  engine.scene().destroy(made->object());
  // A live component is in the scene again before the next call, so the empty result shows that
  // the destroyed state comes before any search for a placed one.
  engine.scene().createObject("Another").addComponent<Analytics>();
  auto after = Analytics::Instance();
  EXPECT_FALSE(after);
  EXPECT_EQ(after, nullptr);
  EXPECT_EQ(LinesContaining(engine,
                            "[Singleton] Instance 'Analytics' already destroyed on "
                            "application quit. Won't create again - returning null."),
            1);
  // The scene manager reports screens through the result without testing it.
  Analytics::Instance()->LogScreen("Title");
  // The one found is the component on "Another". A count of two would mean that one of the calls
  // after the destruction had created an object after all.
  EXPECT_EQ(engine.scene().findObjectsOfType<Analytics>().size(), 1u);
}

TEST(Singleton, ANewEngineStartsWithoutInstanceAndNotQuitting) {
  {
    // The inner scope ends this engine before the next one is constructed, so the two never
    // overlap and the destroyed state has to end with the first.
    plat::Engine engine;
    auto made = Analytics::Instance();
    engine.scene().destroy(made->object());
    EXPECT_FALSE(Analytics::Instance());
  }
  plat::Engine engine;
  auto fresh = Analytics::Instance();
  ASSERT_TRUE(fresh);
  // Comparing addresses proves that the instance lives in the second engine's scene and is not
  // left over from the first.
  EXPECT_EQ(&fresh->object().scene(), &engine.scene());
}

}  // namespace
