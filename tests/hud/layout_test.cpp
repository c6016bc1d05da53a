// The screen-relative layout calculators against worked numbers on 2048 x 1536 and 1920 x 1080
// screens, and the font-size steps.
#include <gtest/gtest.h>

#include <functional>

#include "hud/cal_on_gui.h"
#include "hud/gui_calculate.h"
#include "platform/core/engine.h"

namespace {

using plat::Rect;

// Four bare numbers in x, y, width, height order, the same order as the expected values in the
// tables, so a failure message can be held against its row directly.
void PrintRect(const Rect& r, std::ostream* os) {
  *os << "(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
}

}  // namespace

namespace plat {
// GoogleTest finds a printer through the namespace of the printed type, so this overload has to
// sit in plat; inside the unnamed namespace it would not be found and failures would show raw
// bytes.
void PrintTo(const Rect& r, std::ostream* os) {
  PrintRect(r, os);
}
}  // namespace plat

namespace {

struct Screen {
  int width, height;
};

// Holds a bare engine with one calculator component. The engine is declared before the pointer
// because members are initialised in that order and cal is created in the engine's scene.
class Layout : public ::testing::Test {
 protected:
  // Changes the size only; no frame runs, so the calculators have to read the new size themselves
  // when they are next called.
  void SetScreen(Screen s) {
    engine.screen().width = s.width;
    engine.screen().height = s.height;
  }
  plat::Engine engine;
  tr::CalOnGUI* cal = engine.scene().createObject("Layout").addComponent<tr::CalOnGUI>();
};

// On 1920 x 1080 the factors are 1920 / 2048 = 0.9375 and 1080 / 1536 = 0.703125. "centred" gives
// x = 1024 x 0.9375 - 187.5 / 2 = 866.25 and y = 768 x 0.703125 - 93.75 / 2 = 493.125. A "mapped
// corner" subtracts half the size before scaling: y = (768 - 50) x 0.703125 = 504.84375.
TEST_F(Layout, CalOnGUIForms) {
  struct Case {
    const char* form;
    Screen screen;
    std::function<Rect(const tr::CalOnGUI&)> call;
    Rect expected;
  };
  // The rows that pass a screen size run on a 100 x 100 screen, so a form that read the real
  // screen instead of its arguments would miss its numbers.
  const Case cases[] = {
      {"centred, reference screen",
       {2048, 1536},
       [](auto& c) { return c.SetGUI(1024.f, 768.f, 200.f, 100.f); },
       {924, 718, 200, 100}},
      {"centred",
       {1920, 1080},
       [](auto& c) { return c.SetGUI(1024.f, 768.f, 200.f, 100.f); },
       {866.25f, 493.125f, 187.5f, 93.75f}},
      {"left",
       {1920, 1080},
       [](auto& c) { return c.SetGUI_Left(1024.f, 768.f, 200.f, 100.f); },
       {960, 493.125f, 187.5f, 93.75f}},
      {"square by width",
       {1920, 1080},
       [](auto& c) { return c.SetGUI(1024.f, 768.f, 200.f); },
       {866.25f, 626.25f, 187.5f, 187.5f}},
      {"square by height",
       {1920, 1080},
       [](auto& c) { return c.SetGUI(1024.f, 768.f, 200.f, true); },
       {649.6875f, 469.6875f, 140.625f, 140.625f}},
      {"non-centred",
       {1920, 1080},
       [](auto& c) { return c.SetGUI(1024.f, 768.f, 200.f, 100.f, true); },
       {960, 493.125f, 187.5f, 93.75f}},
      {"non-centred, false",
       {1920, 1080},
       [](auto& c) { return c.SetGUI(1024.f, 768.f, 200.f, 100.f, false); },
       {960, 493.125f, 187.5f, 93.75f}},
      {"mapped corner by height",
       {1920, 1080},
       [](auto& c) { return c.SetGUI(1024.f, 768.f, 200.f, 100.f, true, true); },
       {866.25f, 504.84375f, 140.625f, 70.3125f}},
      {"centred by width",
       {1920, 1080},
       [](auto& c) { return c.SetGUI(1024.f, 768.f, 200.f, 100.f, true, true, true); },
       {866.25f, 673.125f, 187.5f, 93.75f}},
      {"given screen, mapped corner",
       {100, 100},
       [](auto& c) { return c.SetGUI(1024.f, 768.f, 200.f, 100.f, 1920.0f, 1080.0f); },
       {866.25f, 504.84375f, 187.5f, 93.75f}},
      {"given screen, by height",
       {100, 100},
       [](auto& c) { return c.SetGUI(1024.f, 768.f, 200.f, 100.f, 1920.0f, 1080.0f, true); },
       {720, 540, 140.625f, 70.3125f}},
      {"given screen, left by width",
       {100, 100},
       [](auto& c) { return c.SetGUI(1024.f, 768.f, 200.f, 100.f, 1920.0f, 1080.0f, true, true); },
       {960, 673.125f, 187.5f, 93.75f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    SetScreen(c.screen);
    // Exact comparison works because both factors are binary fractions, 15/16 and 45/64, and lose
    // nothing in a float.
    EXPECT_EQ(c.call(*cal), c.expected);
  }
}

TEST_F(Layout, FactorFollowsTheScreenAtEveryCall) {
  SetScreen({1920, 1080});
  EXPECT_EQ(cal->GetFactor(), plat::Vec2(0.9375f, 0.703125f));
  EXPECT_EQ(cal->GlobalFactor, plat::Vec2(0.9375f, 0.703125f));
  SetScreen({1080, 1920});  // turned to portrait: the next call uses the new size
  EXPECT_EQ(cal->SetGUI(1024.f, 768.f, 200.f, 100.f).width, 200 * (1080.0f / 2048));
}

// These forms use a reference height of 1024, not 1536: the height factor is 1080 / 1024 =
// 1.0546875. The last three rows share the corner (924 x 0.9375, 462 x 1.0546875) = (866.25,
// 487.265625) and differ only in which factor scales each side.
TEST_F(Layout, GUICalculateForms) {
  using G = tr::GUI_Calculate;
  struct Case {
    const char* form;
    Rect (*call)(plat::Vec2, plat::Vec2);
    Rect expected;
  };
  const Case cases[] = {
      {"width", &G::RectWithScreen_Width, {866.25f, 433.125f, 187.5f, 93.75f}},
      {"height", &G::RectWithScreen_Height, {974.53125f, 487.265625f, 210.9375f, 105.46875f}},
      {"mix",
       &G::RectWithScrren_WidthAndHeight_SizeMix,
       {866.25f, 487.265625f, 187.5f, 105.46875f}},
      {"size by width",
       &G::RectWithScrren_WidthAndHeight_SizeWidth,
       {866.25f, 487.265625f, 187.5f, 93.75f}},
      {"size by height",
       &G::RectWithScrren_WidthAndHeight_Sizeheight,
       {866.25f, 487.265625f, 210.9375f, 105.46875f}},
  };
  SetScreen({1920, 1080});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    EXPECT_EQ(c.call({1024, 512}, {200, 100}), c.expected);
  }
}

// The sizes fit ten pixels per unit at width 2048, with the scaled ten cut to a whole number
// before multiplying: 1920 gives 9.375, so 9 x 3 = 27. Zero, negative and vanishing results all
// come out as 1.
TEST_F(Layout, FontSizeStepsWithTheScreenWidth) {
  struct Case {
    int width;
    int fontSize;
    int expected;
  };
  const Case cases[] = {{2048, 3, 30}, {1920, 3, 27}, {1280, 3, 18}, {200, 3, 1},
                        {2048, 0, 1},  {2048, -4, 1}, {4096, 2, 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    SetScreen({c.width, 1024});
    EXPECT_EQ(tr::GUI_Calculate::FontSize(c.fontSize), c.expected);
  }
}

}  // namespace
