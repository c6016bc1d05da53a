// The legacy texture HUD: counters placed from their layouts, power-up timers, the six texture
// buttons with their visibility and press-release rule, and its reset.
#include <gtest/gtest.h>

#include "hud/gui_calculate.h"
#include "hud/gui_manager.h"
#include "platform/ui/screen_text.h"
#include "platform/ui/screen_texture.h"
#include "support/run_scene.h"

namespace {

using tr::ButtonType;

// Reference (2048 x 1536) centre and size of every test button: on the default 1280 x 720 screen
// it covers x 577.5..702.5 and y 297.5..422.5 from the top.
constexpr float kButtonX = 1024, kButtonY = 768, kButtonSize = 200;
// The middle of the 1280 x 720 screen, where the height is 360 whether counted from the top or the
// bottom.
const plat::Vec2 kOnButton{640, 360};  // pointer positions, y up
const plat::Vec2 kOffButton{100, 100};

// Puts the HUD component in a run scene but steps no frame, so a test can fill the HUD's lists
// before the first frame runs. The lists start empty, and the helpers below make the texts,
// textures and buttons that go into them.
class LegacyHud : public ::testing::Test {
 protected:
  LegacyHud() {
    hudObject = &scene.engine.scene().createObject("HUD");
    hud = hudObject->addComponent<tr::GUIManager>();
    normal = &scene.engine.assets().add<plat::Texture>("Normal", {"Normal", "", 64, 64});
    active = &scene.engine.assets().add<plat::Texture>("Active", {"Active", "", 64, 64});
  }

  // The starting text lets a test tell a counter the HUD has written from one it left alone.
  plat::ScreenText* Text(const std::string& configured = "") {
    auto* t = scene.engine.scene().createObject("Text").addComponent<plat::ScreenText>();
    t->text = configured;
    return t;
  }
  plat::ScreenTexture* Texture() {
    return scene.engine.scene().createObject("Texture").addComponent<plat::ScreenTexture>();
  }
  // The new entry (a reference that the next Button call invalidates).
  tr::GroupGUIButton& Button(ButtonType type) {
    tr::GroupGUIButton b;
    b.buttonType = type;
    b.guiTexture = Texture();
    b.buttonNormal = normal;
    b.buttonActive = active;
    b.x = kButtonX;
    b.y = kButtonY;
    b.sizeX = b.sizeY = kButtonSize;
    hud->menuButtonSet.push_back(b);
    return hud->menuButtonSet.back();
  }
  // Feeds one press or release and runs one frame, so that each pointer change is handled by the
  // HUD before the next one arrives.
  void Pointer(bool down, plat::Vec2 at) {
    if (down) {
      scene.engine.input().pressPointer(at);
    } else {
      scene.engine.input().releasePointer(at);
    }
    scene.Step();
  }

  // Owns the engine that the pointers below lead into, so they are valid only as long as this
  // member.
  run_scene::RunScene scene;
  plat::Object* hudObject = nullptr;
  tr::GUIManager* hud = nullptr;
  const plat::Texture* normal = nullptr;
  const plat::Texture* active = nullptr;
};

// Each text is paired with the layout at the same index, and the layout's name picks the value.
// Distance and coins are cut, not rounded (345.9 becomes 345), and a name with no value of its
// own, such as "Title", keeps its configured text.
TEST_F(LegacyHud, CountersArePlacedAndWrittenByName) {
  scene.engine.screen() = {1920, 1080};
  struct Case {
    const char* name;
    const char* text;
  };
  const Case cases[] = {{"Distance", "345"}, {"Coin", "12"}, {"Title", "configured"}};
  for (const Case& c : cases) {
    hud->guiTextArr.push_back(Text("configured"));
    hud->positionSet.push_back({c.name, 1024, 512, 48, 20});
  }
  scene.StartRun();
  // Only 0.1 below the next whole number, so a frame that still moved the distance on by that much
  // would turn the text into 346.
  scene.run->distance = 345.9f;
  scene.run->coin = 12.9f;
  scene.run->life = 0;
  scene.Step();
  // Only the corner of this rectangle is used: x = (1024 - 24) x 0.9375 = 937.5 and y = (512 - 10)
  // x 1.0546875 = 529.453125.
  const plat::Rect r =
      tr::GUI_Calculate::RectWithScrren_WidthAndHeight_Sizeheight({1024, 512}, {48, 20});
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    const plat::ScreenText& t = *hud->guiTextArr[i];
    EXPECT_TRUE(t.enabled());
    EXPECT_EQ(t.text, cases[i].text);
    EXPECT_EQ(t.pixelOffset, plat::Vec2(r.x, r.y));
    // The layout's width doubles as the font size: on a 1920 wide screen each unit counts 9
    // pixels, so 48 gives 432.
    EXPECT_EQ(t.fontSize, 9 * 48);
  }
}

// Three texts but one layout: the texts at index 1 and 2 have no partner, so they are hidden and
// their content is not touched.
TEST_F(LegacyHud, CounterWithoutALayoutStaysHidden) {
  hud->guiTextArr = {Text(), Text(), Text("spare")};
  hud->positionSet = {{"Distance", 100, 100, 40, 20}};
  scene.StartRun();
  EXPECT_TRUE(hud->guiTextArr[0]->enabled());
  EXPECT_FALSE(hud->guiTextArr[1]->enabled());
  EXPECT_FALSE(hud->guiTextArr[2]->enabled());
  EXPECT_EQ(hud->guiTextArr[2]->text, "spare");
}

TEST_F(LegacyHud, BeforeTheWorldIsBuiltOnlyTheCountersAreEmptied) {
  hud->guiTextArr = {Text("old")};
  hud->positionSet = {{"Coin", 100, 100, 40, 20}};
  tr::GroupGUIButton& b = Button(ButtonType::pause);
  // Starting hidden and with an empty inset, the button would give away either a visibility pass
  // or a placement that ran too early.
  b.guiTexture->setEnabled(false);
  scene.world->loadingComplete = false;
  scene.Step(2);
  EXPECT_EQ(hud->guiTextArr[0]->text, "");
  EXPECT_FALSE(b.guiTexture->enabled());
  EXPECT_EQ(b.guiTexture->pixelInset, plat::Rect{});
}

// The four entries share one layout, so the same numbers hold in every round; what differs is the
// item type, which ties each entry to its own timer on the runner.
TEST_F(LegacyHud, PowerUpTimersShowTheRoundedTimeBesideTheirIcon) {
  struct Kind {
    tr::TypeItem type;
    float tr::Controller::*timer;
  };
  const Kind kinds[] = {{tr::TypeItem::ItemJump, &tr::Controller::timeJump},
                        {tr::TypeItem::ItemSprint, &tr::Controller::timeSprint},
                        {tr::TypeItem::ItemMagnet, &tr::Controller::timeMagnet},
                        {tr::TypeItem::ItemMultiply, &tr::Controller::timeMultiply}};
  for (const Kind& k : kinds) {
    tr::GroupGUITexture e;
    e.itemType = k.type;
    e.guiTexture = Texture();
    e.guiText = Text();
    e.colorText = {1, 0.5f, 0, 1};
    e.x = 300;
    e.y = 400;
    e.sizeX = 120;
    e.sizeY = 80;
    hud->itemStateSet.push_back(e);
  }
  scene.StartRun();
  for (size_t i = 0; i < std::size(kinds); ++i) {
    SCOPED_TRACE(i);
    // Clears the timer left over from the previous round, so that exactly one entry may show.
    for (const Kind& k : kinds)
      scene.runner->*(k.timer) = 0;
    // Rounds up to 5 where cutting would give 4, and still rounds to 5 after losing up to 0.1
    // seconds in the frame.
    scene.runner->*(kinds[i].timer) = 4.6f;
    scene.Step();
    for (size_t j = 0; j < std::size(kinds); ++j) {
      const tr::GroupGUITexture& e = hud->itemStateSet[j];
      EXPECT_EQ(e.guiTexture->enabled(), i == j);
      EXPECT_EQ(e.guiText->enabled(), i == j);
    }
    // The icon is centred on (300 x 0.625, 400 x 0.46875) = (187.5, 187.5). Both sides scale by
    // the width factor to 75 x 50, which puts the corner at (150, 162.5). The text takes the
    // centre itself as its offset.
    const tr::GroupGUITexture& e = hud->itemStateSet[i];
    // 1280 x 720: factor (0.625, 0.46875).
    EXPECT_EQ(e.guiTexture->pixelInset, (plat::Rect{150, 162.5f, 75, 50}));
    EXPECT_EQ(e.guiText->text, "5s");
    EXPECT_EQ(e.guiText->pixelOffset, plat::Vec2(187.5f, 187.5f));
    EXPECT_EQ(e.guiText->materialColor, e.colorText);
  }
}

// Pause shows while the run is not paused; resume, exit and restart need a pause. The two summary
// buttons need the life at zero or below and also showSumGUI, so either one alone leaves them
// hidden.
TEST_F(LegacyHud, ButtonVisibilityFollowsTheRunState) {
  struct Case {
    ButtonType type;
    bool paused;
    float life;
    bool sumAllowed;
    bool shown;
  };
  const Case cases[] = {
      {ButtonType::pause, false, 1, false, true},
      {ButtonType::pause, true, 1, false, false},
      {ButtonType::resume, true, 1, false, true},
      {ButtonType::resume, false, 1, false, false},
      {ButtonType::exit, true, 1, false, true},
      {ButtonType::restart, false, 1, true, false},
      {ButtonType::sumRestart, false, 0, true, true},
      {ButtonType::sumRestart, false, 1, true, false},
      {ButtonType::sumExit, false, 0, false, false},
      {ButtonType::sumExit, false, -1, true, true},
  };
  scene.StartRun();
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // Drops the previous case's entry, which also ends the life of the reference taken from it, so
    // only one button is in the list.
    hud->menuButtonSet.clear();
    tr::GroupGUIButton& b = Button(c.type);
    scene.run->pause = c.paused;
    scene.run->life = c.life;
    hud->showSumGUI = c.sumAllowed;
    scene.Step();
    EXPECT_EQ(b.guiTexture->enabled(), c.shown);
    // Checked for hidden cases too: a button is placed whether or not it is shown.
    EXPECT_EQ(b.guiTexture->pixelInset, (plat::Rect{577.5f, 297.5f, 125, 125}));
  }
}

// The release position alone decides the action; where the press began only affects the pressed
// look.
TEST_F(LegacyHud, AButtonActsOnlyWhenReleasedOverIt) {
  tr::GroupGUIButton& b = Button(ButtonType::pause);
  scene.StartRun();
  // Pressed on it, released off it: the pressed look comes and goes, nothing happens.
  Pointer(true, kOnButton);
  EXPECT_EQ(b.guiTexture->texture, active);
  Pointer(false, kOffButton);
  EXPECT_EQ(b.guiTexture->texture, normal);
  EXPECT_FALSE(scene.run->pause);
  // Pressed elsewhere, released over it: it acts.
  Pointer(true, kOffButton);
  EXPECT_EQ(b.guiTexture->texture, normal);
  Pointer(false, kOnButton);
  EXPECT_TRUE(scene.run->pause);
  EXPECT_EQ(b.guiTexture->texture, normal);
}

// The argument of CheckTypeButtonAction is an index into menuButtonSet, so the order of these
// calls fixes the numbers: 0 pause, 1 resume, 2 restart, 3 summary exit. An action is taken only
// for a button that is shown, and visibility is refreshed by a frame, hence the steps between the
// calls.
TEST_F(LegacyHud, ButtonActions) {
  Button(ButtonType::pause);
  Button(ButtonType::resume);
  Button(ButtonType::restart);
  Button(ButtonType::sumExit);
  scene.StartRun();
  scene.run->life = 0;
  hud->CheckTypeButtonAction(0);  // no pause once the life is gone
  EXPECT_FALSE(scene.run->pause);
  scene.run->life = 1;
  hud->CheckTypeButtonAction(0);
  EXPECT_TRUE(scene.run->pause);
  scene.Step();  // pause hides the pause button and shows the other two
  EXPECT_FALSE(hud->menuButtonSet[0].guiTexture->enabled());
  hud->CheckTypeButtonAction(0);  // hidden: nothing
  scene.run->distance = 40;
  hud->CheckTypeButtonAction(2);
  EXPECT_FLOAT_EQ(scene.run->distance, 0);
  EXPECT_FALSE(scene.run->pause);
  // Restart has just lifted the pause, so it is set again by hand and a frame run to bring the
  // resume button back.
  scene.run->pause = true;
  scene.Step();
  hud->CheckTypeButtonAction(1);
  EXPECT_FALSE(scene.run->pause);
  scene.run->life = 0;
  // The summary exit button appears only with the life gone and this flag set.
  hud->showSumGUI = true;
  scene.Step();
  // The exit action loads this scene by name, so it is registered first; the frame after the
  // action lets the change take effect before the name is read.
  scene.engine.addPlatformScene("TitleScene", {});
  hud->CheckTypeButtonAction(3);
  scene.Step();
  EXPECT_EQ(scene.engine.currentSceneName(), "TitleScene");
}

TEST_F(LegacyHud, ResetHidesButtonsAndTimersAndTheSummary) {
  tr::GroupGUIButton& b = Button(ButtonType::pause);
  tr::GroupGUITexture timer;
  timer.itemType = tr::TypeItem::ItemMagnet;
  timer.guiTexture = Texture();
  timer.guiText = Text();
  hud->itemStateSet.push_back(timer);
  scene.StartRun();
  scene.runner->timeMagnet = 3;
  scene.Step();
  // Without this the hidden state checked below could be true from the start and prove nothing
  // about Reset.
  ASSERT_TRUE(b.guiTexture->enabled() && hud->itemStateSet[0].guiText->enabled());
  hud->showSumGUI = true;
  // The checks follow with no frame in between, because the next frame works out visibility from
  // the run state again.
  hud->Reset();
  EXPECT_FALSE(b.guiTexture->enabled());
  EXPECT_FALSE(hud->itemStateSet[0].guiTexture->enabled());
  EXPECT_FALSE(hud->itemStateSet[0].guiText->enabled());
  EXPECT_FALSE(hud->showSumGUI);
}

// The fixture adds no CalOnGUI to the HUD object, so the one found after the first frame was added
// by the HUD.
TEST_F(LegacyHud, StartFindsOrAddsItsCalculatorAndPublishes) {
  scene.Step();
  EXPECT_EQ(tr::GUIManager::instance.get(), hud);
  EXPECT_NE(hudObject->getComponent<tr::CalOnGUI>(), nullptr);
}

// No frame is run and no run is started: Preview alone places and shows the entries. It even shows
// the summary exit button, which in play would need a lost life, and with isPreview off it hides
// everything again.
TEST_F(LegacyHud, PreviewPlacesEverythingOrHidesIt) {
  tr::GroupGUIButton& b = Button(ButtonType::sumExit);
  tr::GroupGUIScore s{"Panel", Texture(), 500, 500, 100, 100};
  hud->scoreSet.push_back(s);
  b.guiTexture->setEnabled(false);
  hud->isPreview = true;
  hud->Preview();
  EXPECT_TRUE(b.guiTexture->enabled());
  EXPECT_TRUE(hud->scoreSet[0].guiTexture->enabled());
  EXPECT_EQ(b.guiTexture->pixelInset, (plat::Rect{577.5f, 297.5f, 125, 125}));
  hud->isPreview = false;
  hud->Preview();
  EXPECT_FALSE(b.guiTexture->enabled());
  EXPECT_FALSE(hud->scoreSet[0].guiTexture->enabled());
}

}  // namespace
