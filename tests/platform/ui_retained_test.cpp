// The retained interface: buttons bound to operations by name, panel groups that switch input
// off, script clicks by object name, pointer presses on the topmost element, the draw commands
// of the elements, and the screen-space elements' hit test and tint.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/panel_group.h"
#include "platform/ui/screen_text.h"
#include "platform/ui/screen_texture.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_label.h"

namespace {

using plat::Button;
using plat::Rect;

struct Counter : plat::Component {
  int presses = 0;
  std::string word;
  int number = 0;
  float amount = 0;
  bool flag = false;
  void Press() { ++presses; }
  void Say(std::string w) { word = std::move(w); }
  void Count(int n) { number = n; }
  void Weigh(float a) { amount = a; }
  void Flag(bool f) { flag = f; }
  static void methods(plat::MethodTable<Counter>& m) {
    m.add("Press", &Counter::Press);
    m.add("Say", &Counter::Say);
    m.add("Count", &Counter::Count);
    m.add("Weigh", &Counter::Weigh);
    m.add("Flag", &Counter::Flag);
  }
};

class RetainedUi : public ::testing::Test {
 public:
  RetainedUi() {
    plat::mutableComponentType<Counter>().name = "Counter";
    counter = engine.scene().createObject("Target").addComponent<Counter>();
    panelObject = &engine.scene().createObject("Panel");
    group = panelObject->addComponent<plat::PanelGroup>();
    plat::Object& b = engine.scene().createObject("OkButton", panelObject);
    button = b.addComponent<Button>();
    button->rect = {100, 100, 200, 50};  // canvas units, the same as pixels at 1280 x 720
    Bind("Press");
  }
  void Bind(const std::string& method, const std::string& argument = "") {
    button->onClick = {{&counter->object(), "Counter", method, argument}};
  }
  static plat::Vec2 Up(float x, float yFromTop) { return {x, 720 - yFromTop}; }
  void Tap(plat::Vec2 press, plat::Vec2 release) {
    engine.input().pressPointer(press);
    engine.step(0.02f);
    engine.input().releasePointer(release);
    engine.step(0.02f);
  }

  plat::Engine engine;
  Counter* counter = nullptr;
  plat::Object* panelObject = nullptr;
  plat::PanelGroup* group = nullptr;
  Button* button = nullptr;
};

TEST_F(RetainedUi, BindingsCallTheNamedOperationWithItsArgument) {
  struct Case {
    const char* method;
    const char* argument;
    std::function<bool(const Counter&)> done;
  };
  const Case cases[] = {
      {"Press", "", [](const Counter& c) { return c.presses == 1; }},
      {"Say", "hello", [](const Counter& c) { return c.word == "hello"; }},
      {"Count", "-12", [](const Counter& c) { return c.number == -12; }},
      {"Weigh", "2.5", [](const Counter& c) { return c.amount == 2.5f; }},
      {"Flag", "true", [](const Counter& c) { return c.flag; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    Bind(c.method, c.argument);
    EXPECT_TRUE(button->click());
    EXPECT_TRUE(c.done(*counter));
  }
}

TEST_F(RetainedUi, BrokenBindingsAreLoggedAndSkipped) {
  struct Case {
    plat::ButtonBinding binding;
    const char* error;
  };
  const Case cases[] = {
      {{nullptr, "Counter", "Press", ""}, "button 'OkButton': no target object"},
      {{&counter->object(), "Other", "Press", ""}, "button 'OkButton': 'Target' has no Other"},
      {{&counter->object(), "Counter", "Jump", ""},
       "button 'OkButton': Counter has no operation 'Jump'"},
      {{&counter->object(), "Counter", "Count", "many"},
       "button 'OkButton': argument 'many' does not suit Count"},
      {{&counter->object(), "Counter", "Flag", "yes"},
       "button 'OkButton': argument 'yes' does not suit Flag"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    button->onClick = {c.binding, {&counter->object(), "Counter", "Press", ""}};
    counter->presses = 0;
    EXPECT_TRUE(button->click());
    EXPECT_TRUE(engine.log().contains(c.error));
    EXPECT_EQ(counter->presses, 1);  // the next binding still runs
  }
}

TEST_F(RetainedUi, InputNeedsAnInteractableButtonUnderGroupsThatCatchThePointer) {
  struct Case {
    const char* what;
    std::function<void(RetainedUi&)> set;
    bool takes;
  };
  const Case cases[] = {
      {"as built", [](RetainedUi&) {}, true},
      {"button not interactable", [](RetainedUi& t) { t.button->interactable = false; }, false},
      {"group not interactable", [](RetainedUi& t) { t.group->interactable = false; }, false},
      {"group lets the pointer through", [](RetainedUi& t) { t.group->blocksRaycasts = false; },
       false},
      {"group transparent but catching", [](RetainedUi& t) { t.group->alpha = 0; }, true},
      {"panel inactive", [](RetainedUi& t) { t.panelObject->setActive(false); }, false},
      {"button disabled", [](RetainedUi& t) { t.button->setEnabled(false); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    button->interactable = true;
    group->interactable = true;
    group->blocksRaycasts = true;
    group->alpha = 1;
    panelObject->setActive(true);
    button->setEnabled(true);
    c.set(*this);
    EXPECT_EQ(button->takesInput(), c.takes);
    counter->presses = 0;
    EXPECT_EQ(button->click(), c.takes);
    EXPECT_EQ(counter->presses, c.takes ? 1 : 0);
  }
}

TEST_F(RetainedUi, ScriptClicksByObjectName) {
  engine.ui().queueClick("OkButton");
  EXPECT_EQ(counter->presses, 0);  // applied in the next frame
  engine.step(0.02f);
  EXPECT_EQ(counter->presses, 1);
  group->blocksRaycasts = false;
  engine.ui().queueClick("OkButton");
  engine.ui().queueClick("Nowhere");
  engine.step(0.02f);
  EXPECT_EQ(counter->presses, 1);
  EXPECT_TRUE(engine.log().contains("click OkButton: the button takes no input now"));
  EXPECT_TRUE(engine.log().contains("click Nowhere: no interface button has this name"));
}

TEST_F(RetainedUi, ThePointerPressesTheTopmostElement) {
  Tap(Up(150, 120), Up(150, 120));
  EXPECT_EQ(counter->presses, 1);
  Tap(Up(150, 120), Up(10, 10));  // released elsewhere
  EXPECT_EQ(counter->presses, 1);
  // A full-screen image drawn later covers the button while its group catches the pointer.
  plat::Object& cover = engine.scene().createObject("Cover");
  auto* coverGroup = cover.addComponent<plat::PanelGroup>();
  cover.addComponent<plat::Image>()->rect = {0, 0, 1280, 720};
  Tap(Up(150, 120), Up(150, 120));
  EXPECT_EQ(counter->presses, 1);
  coverGroup->blocksRaycasts = false;
  Tap(Up(150, 120), Up(150, 120));
  EXPECT_EQ(counter->presses, 2);
}

TEST_F(RetainedUi, CanvasUnitsStretchWithTheScreen) {
  engine.screen() = {2560, 1440};
  Tap(Up(150, 120), Up(150, 120));  // now outside: the button spans x 200..600
  EXPECT_EQ(counter->presses, 0);
  engine.input().pressPointer({300, 1440 - 240});
  engine.step(0.02f);
  engine.input().releasePointer({300, 1440 - 240});
  engine.step(0.02f);
  EXPECT_EQ(counter->presses, 1);
}

TEST_F(RetainedUi, DrawCommandsFadeWithTheirGroups) {
  group->alpha = 0.5f;
  button->color = {1, 0, 0, 1};
  plat::Object& labelObject = engine.scene().createObject("Label", panelObject);
  auto* label = labelObject.addComponent<plat::TextLabel>();
  label->text = "Score";
  label->rect = {10, 10, 100, 20};
  plat::Object& sliderObject = engine.scene().createObject("Bar", panelObject);
  auto* slider = sliderObject.addComponent<plat::Slider>();
  slider->rect = {0, 600, 400, 20};
  slider->value = 0.25f;
  plat::Object& hidden = engine.scene().createObject("Hidden");
  hidden.addComponent<plat::PanelGroup>()->alpha = 0;
  hidden.addComponent<plat::Image>()->rect = {0, 0, 10, 10};
  engine.step(0.02f);
  const plat::DrawList draws = engine.ui().frameDrawList(engine.scene());
  ASSERT_EQ(draws.size(), 4u);  // button, label, slider background and fill; not the hidden one
  EXPECT_EQ(draws[0].color, (plat::Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(draws[0].rect, (Rect{100, 100, 200, 50}));
  EXPECT_EQ(draws[1].text, "Score");
  EXPECT_EQ(draws[3].rect, (Rect{0, 600, 100, 20}));
}

// Screen-space elements are drawn over the interface, even when their object came first.
TEST_F(RetainedUi, ScreenElementsAreDrawnOverEveryOtherElement) {
  plat::Object& counter = engine.scene().createObject("FPS");
  counter.addComponent<plat::ScreenText>()->text = "60 FPS";
  plat::Object& cover = engine.scene().createObject("Cover");
  cover.addComponent<plat::Image>()->rect = {0, 0, 50, 50};
  engine.step(0.02f);
  const plat::DrawList draws = engine.ui().frameDrawList(engine.scene());
  ASSERT_GE(draws.size(), 2u);
  EXPECT_EQ(draws.back().text, "60 FPS");
  EXPECT_EQ(draws[draws.size() - 2].rect, (Rect{0, 0, 50, 50}));
}

TEST_F(RetainedUi, ScreenElementsHitTestAndTint) {
  plat::Texture picture{"Picture", "", 8, 8};
  plat::Object& o = engine.scene().createObject("Icon");
  auto* texture = o.addComponent<plat::ScreenTexture>();
  texture->texture = &picture;
  texture->pixelInset = {100, 100, 50, 50};  // from the top-left
  EXPECT_TRUE(texture->hitTest(Up(120, 120)));
  EXPECT_FALSE(texture->hitTest({120, 120}));  // y up: that is near the bottom
  struct Case {
    plat::Color color;
    bool drawn;
    plat::Color tint;
  };
  const Case cases[] = {
      {{0.5f, 0.5f, 0.5f, 0.5f}, true, {1, 1, 1, 1}},
      {{0.5f, 0.5f, 0.5f, 0.25f}, true, {1, 1, 1, 0.5f}},
      {{0.5f, 0.5f, 0.5f, -0.3f}, false, {}},  // negative alpha: invisible
  };
  for (const Case& c : cases) {
    texture->color = c.color;
    const plat::DrawList draws = engine.ui().frameDrawList(engine.scene());
    const bool drawn = !draws.empty() && draws.back().texture == &picture;
    EXPECT_EQ(drawn, c.drawn);
    if (drawn) {
      EXPECT_EQ(draws.back().color, c.tint);
    }
  }
  texture->color = {0.5f, 0.5f, 0.5f, 0.5f};
  texture->setEnabled(false);
  plat::DrawList draws = engine.ui().frameDrawList(engine.scene());
  EXPECT_TRUE(draws.empty() || draws.back().texture != &picture);
}

}  // namespace
