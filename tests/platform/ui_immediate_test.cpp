// The immediate-mode interface: completed clicks, script clicks by id, groups with their own
// origin and clip, and the draw commands a pass leaves.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/core/engine.h"
#include "platform/ui/immediate_gui.h"

namespace {

using plat::Rect;
using plat::Vec2;

// A component that draws one button per pass and counts its clicks.
struct Panel : plat::Component {
  Rect rect{100, 100, 200, 50};  // from the top-left of the 1280 x 720 screen
  std::string id = "Ok";
  bool inGroup = false;
  int clicks = 0;
  plat::GuiStyle style;
  void onGui() override {
    if (inGroup) plat::gui::beginGroup({50, 50, 150, 100});
    if (plat::gui::button(rect, "OK", style, id)) ++clicks;
    if (inGroup) plat::gui::endGroup();
  }
};

class ImmediateGui : public ::testing::Test {
 protected:
  // Pointer positions are as the input reports them: y up.
  static Vec2 Up(float x, float yFromTop) { return {x, 720 - yFromTop}; }
  void Down(Vec2 at) {
    engine.input().pressPointer(at);
    engine.step(0.02f);
  }
  void Release(Vec2 at) {
    engine.input().releasePointer(at);
    engine.step(0.02f);
  }
  plat::Engine engine;
  Panel* panel = engine.scene().createObject("Panel").addComponent<Panel>();
};

TEST_F(ImmediateGui, AClickIsAPressAndReleaseOnTheSameButton) {
  struct Case {
    const char* what;
    Vec2 press, release;
    int clicks;
  };
  const Case cases[] = {
      {"inside, inside", Up(150, 120), Up(290, 140), 1},
      {"inside, outside", Up(150, 120), Up(10, 10), 0},
      {"outside, inside", Up(10, 10), Up(150, 120), 0},
      {"on the right edge", Up(300, 120), Up(300, 120), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    panel->clicks = 0;
    Down(c.press);
    EXPECT_EQ(panel->clicks, 0);
    Release(c.release);
    EXPECT_EQ(panel->clicks, c.clicks);
  }
}

TEST_F(ImmediateGui, PressedLookWhileHeldOverTheButton) {
  plat::Texture normal{"Normal", "", 8, 8}, pressed{"Pressed", "", 8, 8};
  panel->style.normalBackground = &normal;
  panel->style.activeBackground = &pressed;
  engine.step(0.02f);
  EXPECT_EQ(engine.ui().immediate().drawList().at(0).texture, &normal);
  Down(Up(150, 120));
  EXPECT_EQ(engine.ui().immediate().drawList().at(0).texture, &pressed);
  engine.input().movePointer(Up(10, 10));
  engine.step(0.02f);
  EXPECT_EQ(engine.ui().immediate().drawList().at(0).texture, &normal);
  EXPECT_EQ(engine.ui().immediate().drawList().at(0).text, "OK");
}

TEST_F(ImmediateGui, ScriptClicksGoToTheButtonWithThatId) {
  engine.ui().queueGuiClick("Ok");
  engine.step(0.02f);
  EXPECT_EQ(panel->clicks, 1);
  engine.step(0.02f);  // answered once
  EXPECT_EQ(panel->clicks, 1);
  engine.ui().queueGuiClick("Missing");
  engine.step(0.02f);
  EXPECT_EQ(panel->clicks, 1);
  EXPECT_TRUE(
      engine.log().contains("gui Missing: no immediate-mode button with this id was drawn"));
  EXPECT_EQ(engine.ui().immediate().buttonIds(), std::vector<std::string>{"Ok"});
}

TEST_F(ImmediateGui, GroupsMoveTheOriginAndClip) {
  panel->inGroup = true;
  panel->rect = {0, 0, 100, 200};  // reaches below the group's bottom edge (y 150)
  engine.step(0.02f);
  const plat::DrawCommand& box = engine.ui().immediate().drawList().at(0);
  EXPECT_EQ(box.rect, (Rect{50, 50, 100, 200}));
  EXPECT_EQ(box.clip, (Rect{50, 50, 150, 100}));
  // A press on the part that the group cuts away is not on the button.
  Down(Up(60, 170));
  Release(Up(60, 170));
  EXPECT_EQ(panel->clicks, 0);
  Down(Up(60, 140));
  Release(Up(60, 140));
  EXPECT_EQ(panel->clicks, 1);
}

TEST_F(ImmediateGui, NestedGroupsAddUpAndAnUnclosedGroupIsClosed) {
  struct Nested : plat::Component {
    void onGui() override {
      plat::gui::beginGroup({100, 100, 400, 400});
      plat::gui::beginGroup({10, 20, 50, 50});
      plat::gui::label({1, 2, 30, 10}, "hi");
    }
  };
  engine.scene().destroy(panel->object());
  engine.scene().createObject("Nested").addComponent<Nested>();
  engine.step(0.02f);
  const plat::DrawCommand& label = engine.ui().immediate().drawList().at(0);
  EXPECT_EQ(label.kind, plat::DrawCommand::Kind::Text);
  EXPECT_EQ(label.rect, (Rect{111, 122, 30, 10}));
  EXPECT_EQ(label.clip, (Rect{110, 120, 50, 50}));
  EXPECT_TRUE(engine.log().contains("immediate-mode interface: a group was left open"));
  engine.step(0.02f);  // the next pass starts at the screen's corner again
  EXPECT_EQ(engine.ui().immediate().drawList().at(0).rect, (Rect{111, 122, 30, 10}));
}

TEST_F(ImmediateGui, TexturesBoxesAndLabels) {
  struct Drawer : plat::Component {
    const plat::Texture* texture = nullptr;
    void onGui() override {
      plat::gui::drawTexture({1, 2, 3, 4}, texture);
      plat::gui::drawTexture({1, 2, 3, 4}, nullptr);  // nothing to draw
      plat::gui::box({5, 6, 7, 8}, "");
      plat::gui::label({9, 10, 11, 12}, "42%");
    }
  };
  plat::Texture picture{"Picture", "", 8, 8};
  engine.scene().destroy(panel->object());
  engine.scene().createObject("Drawer").addComponent<Drawer>()->texture = &picture;
  engine.step(0.02f);
  const plat::DrawList& draws = engine.ui().immediate().drawList();
  ASSERT_EQ(draws.size(), 3u);
  EXPECT_EQ(draws[0].kind, plat::DrawCommand::Kind::Texture);
  EXPECT_EQ(draws[0].texture, &picture);
  EXPECT_EQ(draws[1].kind, plat::DrawCommand::Kind::Box);
  EXPECT_EQ(draws[1].texture, nullptr);
  EXPECT_EQ(draws[2].text, "42%");
  EXPECT_EQ(draws[2].clip, (Rect{0, 0, 1280, 720}));
}

}  // namespace
