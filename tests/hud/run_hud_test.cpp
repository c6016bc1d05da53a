// The shipped in-run counters: a row per running power-up whose bar empties with its timer and
// fills again at a second pickup, the multiplier badge while the multiplier is on, the distance,
// and the coin counter's bump at a coin.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "hud/run_hud.h"
#include "hud_scene.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_label.h"

namespace {

class RunHudTest : public testing::Test, public hud_scene::HudScene {
 protected:
  RunHudTest() { Begin(); }
  using hud_scene::HudScene::Run;
  plat::Object& Find(const std::string& name) {
    plat::Object* o = engine.scene().findByName(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  bool Shown(const std::string& name) { return Find(name).activeInHierarchy(); }
  float Filled(const std::string& row) {
    return Find(row + "Bar").getComponent<plat::Slider>()->normalizedValue();
  }
  std::string Text(const std::string& name) {
    return Find(name).getComponent<plat::TextLabel>()->text;
  }
};

TEST_F(RunHudTest, EachRunningPowerUpShowsABarThatEmptiesWithItsTimer) {
  struct Case {
    const char* row;
    void (*pickUp)(tr::Controller&, tr::GameAttribute&, float);
  };
  const Case cases[] = {
      {"PowerUpMagnet", [](tr::Controller& c, tr::GameAttribute&, float t) { c.Magnet(t); }},
      {"PowerUpMultiply", [](tr::Controller& c, tr::GameAttribute&, float t) { c.Multiply(t); }},
      {"PowerUpJump", [](tr::Controller& c, tr::GameAttribute&, float t) { c.JumpDouble(t); }},
      {"PowerUpSprint",
       [](tr::Controller& c, tr::GameAttribute& r, float t) { c.Sprint(r.speed, t); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_FALSE(Shown(c.row));
    c.pickUp(*runner, *run, 4);
    Run(1);
    EXPECT_TRUE(Shown(c.row));
    EXPECT_NEAR(Filled(c.row), 0.75f, 0.02f);
    c.pickUp(*runner, *run, 2);  // a second pickup: its own duration is the full bar
    Run(0.5f);
    EXPECT_NEAR(Filled(c.row), 0.75f, 0.02f);
    Run(1.6f);
    EXPECT_FALSE(Shown(c.row));
  }
}

TEST_F(RunHudTest, TheRowsShownStackWithoutGaps) {
  auto top = [&](const std::string& row) {
    return Find(row + "Plate").getComponent<plat::Image>()->rect.y;
  };
  const float first = top("PowerUpMagnet");
  runner->Magnet(1);
  runner->Sprint(run->speed, 3);
  Run(0.5f);
  EXPECT_EQ(top("PowerUpMagnet"), first);
  EXPECT_EQ(top("PowerUpSprint"), first + tr::RunHud{}.rowStep);
  const float label = Find("PowerUpSprintLabel").getComponent<plat::TextLabel>()->rect.y;
  Run(1);  // the magnet is over: the sprint's row moves up into its place, all of it
  EXPECT_FALSE(Shown("PowerUpMagnet"));
  EXPECT_EQ(top("PowerUpSprint"), first);
  EXPECT_EQ(Find("PowerUpSprintLabel").getComponent<plat::TextLabel>()->rect.y,
            label - tr::RunHud{}.rowStep);
}

TEST_F(RunHudTest, TheMultiplierIsShownWhileItIsOn) {
  EXPECT_FALSE(Shown("MultiplierBadge"));
  run->multiplyValue = 3;
  runner->Multiply(1);
  Run(0.2f);
  EXPECT_TRUE(Shown("MultiplierBadge"));
  EXPECT_EQ(Text("MultiplierLabel"), "x3");
  Run(1);
  EXPECT_FALSE(Shown("MultiplierBadge"));
}

TEST_F(RunHudTest, TheDistanceIsShownInWholeMetres) {
  run->pause = true;  // the distance stands still
  const std::pair<double, const char*> cases[] = {{0, "0 m"}, {41.9, "41 m"}, {1234.5, "1234 m"}};
  for (const auto& [distance, shown] : cases) {
    run->distance = distance;
    Step();
    EXPECT_EQ(Text("DistanceCounter"), shown);
  }
}

TEST_F(RunHudTest, TheCoinCounterBumpsAtACoinAndSettles) {
  plat::TextLabel& counter = *Find("CoinCounter").getComponent<plat::TextLabel>();
  Step();
  const int size = counter.fontSize;
  run->coin += 1;
  Step();
  EXPECT_GT(counter.fontSize, size);
  Run(tr::RunHud::kBumpSeconds + 0.05f);
  EXPECT_EQ(counter.fontSize, size);
}

}  // namespace
