// Which draw lists hide whatever was drawn before them: an opaque plain element over the whole
// screen does, anything less does not.
#include <gtest/gtest.h>

#include "platform/ui/draw_list.h"

namespace {

using plat::DrawCommand;

constexpr int kWidth = 390, kHeight = 844;

DrawCommand backdrop() {
  DrawCommand c;
  c.kind = DrawCommand::Kind::Texture;
  c.rect = {0, 0, kWidth, kHeight};
  c.clip = {-10, -10, kWidth + 20, kHeight + 20};
  c.color = {0.1f, 0.1f, 0.2f, 1};
  return c;
}

TEST(CoversScreen, OnlyAnOpaquePlainElementOverTheWholeScreen) {
  const plat::Texture picture{};
  struct Case {
    const char* what;
    void (*change)(DrawCommand&, const plat::Texture&);
    bool covers;
  };
  const Case cases[] = {
      {"a plain backdrop", [](DrawCommand&, const plat::Texture&) {}, true},
      {"a box", [](DrawCommand& c, const plat::Texture&) { c.kind = DrawCommand::Kind::Box; },
       true},
      {"larger than the screen",
       [](DrawCommand& c, const plat::Texture&) {
         c.rect = {-5, -5, kWidth + 10, kHeight + 10};
       },
       true},
      {"slightly see-through", [](DrawCommand& c, const plat::Texture&) { c.color.a = 0.99f; },
       false},
      {"a picture, which may have holes",
       [](DrawCommand& c, const plat::Texture& t) { c.texture = &t; }, false},
      {"a text", [](DrawCommand& c, const plat::Texture&) { c.kind = DrawCommand::Kind::Text; },
       false},
      {"a pixel short on the right",
       [](DrawCommand& c, const plat::Texture&) { c.rect.width = kWidth - 1; }, false},
      {"a pixel short at the bottom",
       [](DrawCommand& c, const plat::Texture&) { c.rect.height = kHeight - 1; }, false},
      {"starting a pixel in", [](DrawCommand& c, const plat::Texture&) { c.rect.x = 1; }, false},
      {"clipped to part of the screen",
       [](DrawCommand& c, const plat::Texture&) {
         c.clip = {0, 100, kWidth, kHeight};
       },
       false},
  };
  for (const Case& k : cases) {
    DrawCommand c = backdrop();
    k.change(c, picture);
    EXPECT_EQ(plat::coversScreen({c}, kWidth, kHeight), k.covers) << k.what;
  }
}

TEST(CoversScreen, AnyOneCoveringElementOfTheListIsEnough) {
  DrawCommand small = backdrop();
  small.rect = {10, 10, 100, 40};
  EXPECT_FALSE(plat::coversScreen({}, kWidth, kHeight));
  EXPECT_FALSE(plat::coversScreen({small, small}, kWidth, kHeight));
  EXPECT_TRUE(plat::coversScreen({small, backdrop(), small}, kWidth, kHeight));
  // The same list on a larger screen leaves a margin uncovered.
  EXPECT_FALSE(plat::coversScreen({backdrop()}, kWidth + 1, kHeight));
}

}  // namespace
