// One scale from the screen's binding side, anchors at the safe area's edges, the upright
// reference and its own anchors in portrait, stretched backdrops, and the retained interface
// placing and hit-testing its elements under an anchor.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/layout_anchor.h"
#include "platform/ui/screen_layout.h"

namespace {

using plat::Anchor;
using plat::Rect;
using plat::ScreenLayout;

void ExpectRect(const Rect& got, const Rect& want) {
  EXPECT_FLOAT_EQ(got.x, want.x);
  EXPECT_FLOAT_EQ(got.y, want.y);
  EXPECT_FLOAT_EQ(got.width, want.width);
  EXPECT_FLOAT_EQ(got.height, want.height);
}

TEST(ScreenLayout, KeepsProportionsAndDistancesToTheAnchor) {
  // A 100 x 50 element 20 units in from the reference screen's (1000 x 500) right edge, 30 from
  // its top: anchored at the top-right corner, the centre, or stretched.
  const Rect element{880, 30, 100, 50};
  const Anchor topRight{{1, 0}};
  const Anchor centre{};
  Anchor stretched;
  stretched.stretch = true;
  const Anchor portraitTop{{1, 0}, {0.5f, 0}, {70, 10}, false};
  struct Case {
    const char* what;
    int width, height;
    plat::ScreenInsets insets;
    const Anchor& anchor;
    Rect want;
  };
  const Case cases[] = {
      {"the reference screen", 1000, 500, {}, topRight, {880, 30, 100, 50}},
      {"twice as large", 2000, 1000, {}, topRight, {1760, 60, 200, 100}},
      // Wider: the height binds (scale 1); the element keeps 20 units to the right edge.
      {"wider, corner", 1600, 500, {}, topRight, {1480, 30, 100, 50}},
      // ... and to the centre: 380 units right of it, 220 above.
      {"wider, centre", 1600, 500, {}, centre, {1180, 30, 100, 50}},
      // Narrower: the width binds (scale 0.5).
      {"narrower, corner", 500, 500, {}, topRight, {440, 15, 50, 25}},
      {"stretched", 2000, 500, {}, stretched, {1760, 30, 200, 50}},
      // Insets shrink the safe area: the corner moves in, the scale follows the safe height.
      {"insets", 1100, 540, {10, 40, 90, 0}, topRight, {890, 70, 100, 50}},
      // Upright: the reference turns to 500 x 1000 and the width binds (scale 0.5).
      {"portrait, corner", 250, 600, {}, topRight, {190, 15, 50, 25}},
      // The portrait anchor: the top edge's middle, shifted.
      {"portrait anchor", 500, 1000, {}, portraitTop, {200, 40, 100, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectRect(ScreenLayout({1000, 500}, c.width, c.height, c.insets).place(element, c.anchor),
               c.want);
  }
}

TEST(ScreenLayout, FontSizesFollowTheScaleInWholePixels) {
  EXPECT_EQ(ScreenLayout({1000, 500}, 1000, 500).fontSize(24), 24);
  EXPECT_EQ(ScreenLayout({1000, 500}, 1500, 750).fontSize(25), 38);
  EXPECT_EQ(ScreenLayout({1000, 500}, 10, 5).fontSize(24), 1);
  EXPECT_TRUE(ScreenLayout({1000, 500}, 390, 844).portrait());
  EXPECT_FALSE(ScreenLayout({1000, 500}, 844, 390).portrait());
}

TEST(RetainedLayout, AnAnchoredButtonIsDrawnWhereItIsPlaced) {
  plat::Engine engine;
  plat::Object& root = engine.scene().createObject("Corner");
  root.addComponent<plat::LayoutAnchor>()->anchor.at = {1, 1};
  plat::Object& child = engine.scene().createObject("Button", &root);
  auto* button = child.addComponent<plat::Button>();
  button->rect = {1180, 620, 100, 100};  // the bottom-right corner of the 1280 x 720 canvas
  // A phone held upright: one scale (390 / 720) from the width, the corner kept.
  plat::DrawList list;
  engine.ui().retained().draw(engine.scene(), {390, 844}, list);
  ASSERT_EQ(list.size(), 1u);
  const float s = 390.0f / 720;
  ExpectRect(list[0].rect, {390 - 100 * s, 844 - 100 * s, 100 * s, 100 * s});
  EXPECT_TRUE(list[0].button);
  // A phone with a home bar 34 pixels high keeps the button above it.
  engine.ui().retained().draw(engine.scene(), {390, 844, {0, 47, 0, 34}}, list);
  ASSERT_EQ(list.size(), 1u);
  const float inside = 390.0f / 720;
  ExpectRect(list[0].rect,
             {390 - 100 * inside, 844 - 34 - 100 * inside, 100 * inside, 100 * inside});
  // Without the anchor the canvas is stretched axis by axis.
  root.getComponent<plat::LayoutAnchor>()->setEnabled(false);
  engine.ui().retained().draw(engine.scene(), {390, 844}, list);
  ExpectRect(list[0].rect,
             {1180 * 390.0f / 1280, 620 * 844.0f / 720, 100 * 390.0f / 1280, 100 * 844.0f / 720});
}

}  // namespace
