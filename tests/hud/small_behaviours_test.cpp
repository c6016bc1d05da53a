// The small interface behaviours: the frames-per-second label, the pulsing texture, the texture
// button that loads a scene, the frame-rate setter.
#include <gtest/gtest.h>

#include "hud/action_btn.h"
#include "hud/alpha_text.h"
#include "hud/hud_fps.h"
#include "hud/set_fps.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/core/engine.h"
#include "platform/ui/screen_texture.h"

namespace {

// Pins both the rounding and the colour limits. 19 frames in 2 s are 9.5 and 21 are 10.5, and both
// round to the even 10, where rounding halves up would give 11 for the second. The colours change
// between 7 and 10 and between 19 and 20: 10 and 19 are yellow, 20 is already green.
TEST(HUDFPS, RateIsRoundedHalfToEvenAndColoured) {
  struct Case {
    long long frames;
    double seconds;
    int rate;
    plat::Color color;
  };
  const plat::Color red{1, 0, 0, 1}, yellow{1, 235.0f / 255, 4.0f / 255, 1}, green{0, 1, 0, 1};
  const Case cases[] = {{30, 0.3, 100, green}, {9, 0.3, 30, green},   {19, 2.0, 10, yellow},
                        {21, 2.0, 10, yellow}, {19, 1.0, 19, yellow}, {6, 0.3, 20, green},
                        {2, 0.3, 7, red}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frames);
    // Starts at a rate no case expects, so a call that reports success without writing a result is
    // noticed.
    int rate = -1;
    ASSERT_TRUE(tr::HUDFPS::MeasureRate(c.frames, c.seconds, rate));
    EXPECT_EQ(rate, c.rate);
    EXPECT_EQ(tr::HUDFPS::RateColor(rate), c.color);
  }
}

// With zero seconds there is nothing to divide by: the function returns false and must leave the
// caller's number as it was.
TEST(HUDFPS, NoElapsedTimeIsNoMeasure) {
  int rate = 42;
  EXPECT_FALSE(tr::HUDFPS::MeasureRate(5, 0, rate));
  EXPECT_EQ(rate, 42);
}

TEST(HUDFPS, LabelShowsTheMeasuredRateAndSurvivesLoads) {
  plat::Engine engine;
  plat::Object& canvas = engine.scene().createObject("Canvas");
  plat::Object& label = engine.scene().createObject("Fps", &canvas);
  auto* text = label.addComponent<plat::TextLabel>();
  auto* fps = label.addComponent<tr::HUDFPS>();
  fps->text = text;
  // Forty frames of 0.01 s make 0.4 s, by which time a measurement has reached the label: 1 / 0.01
  // = 100 frames per second.
  for (int i = 0; i < 40; ++i)
    engine.step(0.01f);
  // The component sits on the label, but the object marked to survive loads is its parent, the
  // canvas.
  EXPECT_TRUE(canvas.keepAcrossLoads());
  EXPECT_EQ(fps->FramesPerSec(), 100);
  EXPECT_EQ(text->text, "100 fps");
  EXPECT_EQ(text->color, (plat::Color{0, 1, 0, 1}));
}

TEST(HUDFPS, FramesWithoutElapsedRealTimeLeaveTheLastRate) {
  plat::Engine engine;
  auto* fps = engine.scene().createObject("Fps").addComponent<tr::HUDFPS>();
  // Puts in a known rate that a real measurement of these steps would replace.
  fps->FramesPerSec(55);
  // The wall clock stands still while game time runs.
  for (int i = 0; i < 60; ++i)
    engine.step(0.01f, 2.0);
  EXPECT_EQ(fps->FramesPerSec(), 55);
}

// The alpha is half the sine of speed times elapsed time. After 0.5 s a speed of pi gives sin(pi /
// 2) = 1, so 0.5, and the opposite speed gives -0.5, which is not clamped to zero.
TEST(AlphaText, AlphaSwingsWithTheSine) {
  struct Case {
    float speedFade;
    float alpha;
  };
  // After one frame of 0.5 s.
  for (const Case& c : {Case{0, 0}, Case{3.14159265f, 0.5f}, Case{-3.14159265f, -0.5f}}) {
    SCOPED_TRACE(c.speedFade);
    plat::Engine engine;
    plat::Object& o = engine.scene().createObject("Pulse");
    auto* texture = o.addComponent<plat::ScreenTexture>();
    o.addComponent<tr::AlphaText>()->speedFade = c.speedFade;
    engine.step(0.5f);
    EXPECT_NEAR(texture->color.a, c.alpha, 1e-5f);
    EXPECT_EQ(texture->color.r, 0.5f);
  }
}

// A texture button with its own engine and a recording audio backend, so that a press can be
// checked by its look, its sound and the scene it loads.
class ActionButton : public ::testing::Test {
 protected:
  ActionButton() {
    auto backend = std::make_unique<plat::RecordingAudioBackend>();
    // The raw pointer has to be taken before the move, since the engine owns the backend
    // afterwards. It stays usable as long as the engine keeps that backend.
    audio = backend.get();
    engine.audio().setBackend(std::move(backend));
    normal = &engine.assets().add<plat::Texture>("Up", {"Up", "", 8, 8});
    actived = &engine.assets().add<plat::Texture>("Down", {"Down", "", 8, 8});
    click = &engine.assets().add<plat::AudioClip>("Click", plat::AudioClip{"Click", "", 0.1f});
    plat::Object& o = engine.scene().createObject("Play");
    o.setPosition({1, 2, 3});
    o.setKeepAcrossLoads();  // still there to look at after the scene it loads
    texture = o.addComponent<plat::ScreenTexture>();
    texture->pixelInset = {100, 100, 200, 100};  // from the top-left
    button = o.addComponent<tr::ActionBtn>();
    button->normal = normal;
    button->actived = actived;
    button->levelName = "Shop";
    button->sfxButton = click;
    // Registers an empty scene under the button's level name, so a release has something to load.
    engine.addPlatformScene("Shop", {});
  }
  // The input alone changes nothing on the button: the step gives it a frame in which to see the
  // pointer. Release works the same way.
  void Press(plat::Vec2 at) {
    engine.input().pressPointer(at);
    engine.step(0.02f);
  }
  void Release(plat::Vec2 at) {
    engine.input().releasePointer(at);
    engine.step(0.02f);
  }

  plat::Engine engine;
  plat::RecordingAudioBackend* audio = nullptr;
  const plat::Texture* normal = nullptr;
  const plat::Texture* actived = nullptr;
  const plat::AudioClip* click = nullptr;
  plat::ScreenTexture* texture = nullptr;
  tr::ActionBtn* button = nullptr;
  // The inset counts from the top and the pointer from the bottom of a 720-high screen. Height 570
  // is thus 150 from the top, inside the button's 100 to 200, and x 150 lies within 100 to 300.
  // The other point misses on both axes.
  const plat::Vec2 on{150, 720 - 150};  // y up
  const plat::Vec2 off{600, 100};
};

TEST_F(ActionButton, PressShowsThePressedLookAndClicks) {
  Press(on);
  EXPECT_EQ(texture->texture, actived);
  ASSERT_EQ(audio->calls().size(), 1u);
  EXPECT_EQ(audio->calls()[0].kind, plat::AudioCall::Kind::OneShot);
  EXPECT_EQ(audio->calls()[0].clip, click);
  // The sound is played at the button object's own position, set in the fixture.
  EXPECT_EQ(audio->calls()[0].position, plat::Vec3(1, 2, 3));
}

TEST_F(ActionButton, ReleaseOverItLoadsTheScene) {
  Press(on);
  Release(on);
  EXPECT_EQ(texture->texture, normal);
  EXPECT_EQ(engine.currentSceneName(), "Shop");
}

TEST_F(ActionButton, ReleaseOutsideOnlyRestoresTheLook) {
  Press(on);
  engine.input().movePointer(off);
  engine.step(0.02f);
  EXPECT_EQ(texture->texture, normal);  // the pointer left it
  Release(off);
  // This press starts outside the button, so the release over it that follows must not count as a
  // click.
  Press(off);
  Release(on);  // a release over it without a press on it
  EXPECT_EQ(engine.currentSceneName(), "");
}

TEST(SetFPS, AsksForTheTargetRateWhenItStarts) {
  plat::Engine engine;
  // The target is set before the first step, because the component passes it to the engine when it
  // starts.
  engine.scene().createObject("Rate").addComponent<tr::SetFPS>()->fpsTarget = 30;
  engine.step(0.02f);
  EXPECT_EQ(engine.targetFrameRate(), 30);
}

}  // namespace
