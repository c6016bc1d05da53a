// The run director's loading overlay: the smoothed percentage, the bar revealed from the left
// inside its clipping group, the frame and the label, and nothing once the world is built.
#include <gtest/gtest.h>

#include "hud/cal_on_gui.h"
#include "platform/core/engine.h"
#include "platform/ui/draw_list.h"
#include "run/game_controller.h"
#include "world/pattern_system.h"

namespace {

using Kind = plat::DrawCommand::Kind;

class LoadingOverlay : public ::testing::Test {
 protected:
  LoadingOverlay() {
    // The two factors differ, (0.9375, 0.703125): a size scaled by the wrong one shows.
    engine.screen() = {1920, 1080};
    plat::Object& generator = engine.scene().createObject("PatternSystem");
    generator.setActive(false);  // reports progress, builds nothing
    world = generator.addComponent<tr::PatternSystem>();
    tr::PatternSystem::Instance = world;
    plat::Object& o = engine.scene().createObject("GameController");
    o.setActive(false);
    o.addComponent<tr::CalOnGUI>();
    director = o.addComponent<tr::GameController>();
    director->patSysm = world;
    director->rect_progressbar = {100, 700, 1000, 40};
    director->rect_percent_text = {600, 800, 200, 60};
    frame = &engine.assets().add<plat::Texture>("Frame", {"Frame", "", 64, 8});
    fill = &engine.assets().add<plat::Texture>("Fill", {"Fill", "", 64, 8});
    o.setActive(true);
  }
  const plat::DrawList& Draws() { return engine.ui().immediate().drawList(); }

  plat::Engine engine;
  tr::PatternSystem* world = nullptr;
  tr::GameController* director = nullptr;
  const plat::Texture* frame = nullptr;
  const plat::Texture* fill = nullptr;
};

TEST_F(LoadingOverlay, PercentageIsSmoothedAndLabelled) {
  director->useShowPercent = true;
  world->loadingPercent = 100;
  engine.step(1.0f / 60);
  EXPECT_NEAR(director->percentCount, 100.0f / 12, 1e-4f);
  ASSERT_EQ(Draws().size(), 2u);  // the default box as fill, the label
  EXPECT_EQ(Draws()[1].kind, Kind::Text);
  EXPECT_EQ(Draws()[1].text, "8%");
  EXPECT_EQ(Draws()[1].rect, (plat::Rect{468.75f, 534.375f, 187.5f, 56.25f}));
  director->percentCount = 42.6f;
  world->loadingPercent = 42.6f;
  engine.step(1.0f / 60);
  EXPECT_EQ(Draws()[1].text, "43%");
}

TEST_F(LoadingOverlay, FillIsRevealedFromTheLeftAtTheWholeBarsSize) {
  director->textureProgressBar_Color = fill;
  director->textureProgressBar_Frame = frame;
  director->percentCount = 25;
  world->loadingPercent = 25;
  engine.step(1.0f / 60);
  ASSERT_EQ(Draws().size(), 2u);
  const plat::DrawCommand& f = Draws()[0];
  EXPECT_EQ(f.texture, fill);
  // The whole bar, at the group's corner.
  EXPECT_EQ(f.rect, (plat::Rect{93.75f, 473.4375f, 937.5f, 37.5f}));
  EXPECT_EQ(f.clip, (plat::Rect{93.75f, 473.4375f, 234.375f, 37.5f}));  // cut to the filled quarter
  EXPECT_EQ(Draws()[1].texture, frame);
  EXPECT_EQ(Draws()[1].rect, (plat::Rect{93.75f, 473.4375f, 937.5f, 37.5f}));
}

TEST_F(LoadingOverlay, AtZeroOnlyTheFrameAndLabelShow) {
  director->textureProgressBar_Frame = frame;
  director->useShowPercent = true;
  engine.step(1.0f / 60);
  ASSERT_EQ(Draws().size(), 3u);
  EXPECT_EQ(Draws()[0].kind, Kind::Box);  // no colour texture: the default box
  EXPECT_EQ(Draws()[0].texture, nullptr);
  EXPECT_EQ(Draws()[0].clip.width, 0);
  EXPECT_EQ(Draws()[1].texture, frame);
  EXPECT_EQ(Draws()[2].text, "0%");
}

TEST_F(LoadingOverlay, NothingOnceTheWorldIsBuilt) {
  director->useShowPercent = true;
  world->loadingPercent = 60;
  world->loadingComplete = true;
  engine.step(1.0f / 60);
  EXPECT_TRUE(Draws().empty());
  EXPECT_EQ(director->percentCount, 0);
}

TEST_F(LoadingOverlay, PreviewShowsAFullBar) {
  director->useShowPercent = true;
  director->previewProgressBar = true;
  world->loadingComplete = true;
  engine.step(1.0f / 60);
  engine.ui().beginGui();
  director->DrawPreview();
  const plat::DrawList draws = Draws();
  engine.ui().endGui();
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].clip, (plat::Rect{93.75f, 473.4375f, 937.5f, 37.5f}));
  EXPECT_EQ(draws[1].text, "100%");
}

}  // namespace
