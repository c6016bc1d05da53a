// The splash, title and scene buttons: the splash follows the world build and switches once; the
// title starts the advertisements, shows the privacy notice until it is accepted, and its buttons
// open the shop, the game and only web links; the title shows the chosen character, as the run
// director spawns it; the press-any-key switch fires once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/google_admob.h"
#include "front_scene.h"
#include "frontend/control_scene.h"
#include "frontend/home_controller.h"
#include "frontend/splash_controller.h"
#include "frontend/title_character.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/test_folder.h"
#include "platform/ui/slider.h"
#include "run/game_controller.h"

namespace {

using front_test::FrontScene;
using tr::SceneEnum;

// ObjectOf takes these as screen indexes, so they have to agree with the order in which
// AddEveryScreen sets the screens up.
constexpr size_t kSplash = 0, kTitle = 1, kShop = 2, kGame = 3;

struct SplashScene : FrontScene {
  plat::Slider* slider = nullptr;
  // The screens have to be added before ObjectOf can hand one out. No frame runs here, so a test
  // can still change the world's progress before the first Step.
  SplashScene() {
    AddEveryScreen();
    slider = engine.scene().createObject("Progress").addComponent<plat::Slider>();
    tr::SplashController* splash = ObjectOf(kSplash).addComponent<tr::SplashController>();
    splash->process = slider;
    manager->startScreen = SceneEnum::Splash;
  }
};

TEST(Splash, TheBarFollowsTheBuildAndTheTitleWaitsForCompletion) {
  SplashScene scene;
  scene.world->loadingPercent = 37.5f;
  scene.Step(2);
  // The world counts in percent and the slider in fractions: 37.5 / 100 = 0.375.
  EXPECT_FLOAT_EQ(scene.slider->value, 0.375f);
  // Only the percentage reaches its end here; loadingComplete stays unset. A full bar alone must
  // not open the title, so the list of loaded screens still holds just the splash.
  scene.world->loadingPercent = 100;
  scene.Step(3);
  EXPECT_FLOAT_EQ(scene.slider->value, 1.0f);
  EXPECT_EQ(scene.screensLoaded, std::vector<std::string>{"Splash"});
}

TEST(Splash, CompletionOpensTheTitleOnceAndLeavesTheSplash) {
  SplashScene scene;
  scene.Step();
  scene.world->loadingPercent = 100;
  scene.world->loadingComplete = true;
  // Ten frames run with the world complete throughout, so a controller that asked again each frame
  // would add further "Title" entries to the list.
  scene.Step(10);
  EXPECT_EQ(scene.screensLoaded, (std::vector<std::string>{"Splash", "Title"}));
  EXPECT_FALSE(scene.ObjectOf(kSplash).activeSelf());
  EXPECT_TRUE(scene.ObjectOf(kTitle).activeSelf());
}

TEST(Splash, WithoutAWorldNothingMoves) {
  SplashScene scene;
  tr::PatternSystem::Instance = nullptr;
  // A preset that is neither empty nor full shows up a reset to 0 as well as an advance.
  scene.slider->value = 0.25f;
  scene.Step(5);
  EXPECT_FLOAT_EQ(scene.slider->value, 0.25f);
  EXPECT_EQ(scene.screensLoaded, std::vector<std::string>{"Splash"});
}

// A title screen whose object carries the title controller and its privacy panel.
struct TitleScene : FrontScene {
  tr::HomeController* home = nullptr;
  plat::Object* privacy = nullptr;
  explicit TitleScene(const std::filesystem::path* prefsFile = nullptr) {
    // The preferences file comes first, so that everything built and stepped afterwards works with
    // the stored values.
    if (prefsFile) UsePreferencesFile(*prefsFile);
    AddEveryScreen();
    home = ObjectOf(kTitle).addComponent<tr::HomeController>();
    // The panel is a child of the title, but activeSelf reads its own flag, so the tests can tell
    // a hidden notice from a hidden title.
    privacy = &engine.scene().createObject("PrivacyPolicy", &ObjectOf(kTitle));
    home->privacyPolicy = privacy;
    Step();
  }
  void ShowTitle() {
    LoadInFrame(SceneEnum::Title);
    Step();  // the controller starts in the frame after its object came alive
  }
};

TEST(Title, TheFirstShowingStartsTheAdsAndShowsTheBanner) {
  // Whether or not the network shows a loaded banner by itself, the title asks for it.
  for (bool bannerShowsItself : {true, false}) {
    SCOPED_TRACE(bannerShowsItself);
    TitleScene scene;
    // This has to precede ShowTitle, because the controller requests the ads when it starts.
    scene.UseQuickAds(bannerShowsItself);
    // bannerView is static, so on the second pass this also checks that the first scene left no
    // banner behind.
    ASSERT_FALSE(tr::GoogleAdmob::bannerView);
    scene.ShowTitle();
    ASSERT_TRUE(tr::GoogleAdmob::bannerView);
    // The address is kept so that the return to the title can be checked for the same banner
    // object.
    plat::BannerView* first = tr::GoogleAdmob::bannerView.get();
    scene.Step(3);
    EXPECT_TRUE(first->IsShown());
    EXPECT_TRUE(tr::GoogleAdmob::RewardedAd()->IsLoaded());
    // Coming back to the title later requests no second banner.
    scene.LoadInFrame(SceneEnum::Shop);
    scene.ShowTitle();
    EXPECT_EQ(tr::GoogleAdmob::bannerView.get(), first);
    EXPECT_TRUE(first->IsShown());
  }
}

TEST(Title, ThePrivacyNoticeShowsUntilAcceptedAndNeverAfter) {
  testing_support::TestFolder folder("front-privacy");
  const std::filesystem::path prefs = folder / "prefs.json";
  {
    // The inner block destroys the first scene before the second is built, as quitting the game
    // would, so the acceptance can only come back through the file.
    TitleScene firstLaunch(&prefs);
    firstLaunch.ShowTitle();
    EXPECT_TRUE(firstLaunch.privacy->activeSelf());
    firstLaunch.home->PrivacyPolicyContinue();
    EXPECT_FALSE(firstLaunch.privacy->activeSelf());
    // Written to storage at once, not at the end of the frame.
    EXPECT_EQ(plat::Preferences(prefs).getInt("privacy_policy"), 1);
  }
  TitleScene secondLaunch(&prefs);
  // Switching the panel on by hand means that the hidden state below must come from the
  // controller, not from how the panel happened to start.
  secondLaunch.privacy->setActive(true);
  secondLaunch.ShowTitle();
  EXPECT_FALSE(secondLaunch.privacy->activeSelf());
}

TEST(Title, WithoutAPanelTheNoticeIsOffAndContinueStoresNothing) {
  TitleScene scene;
  // The panel is taken away before ShowTitle, so the controller already starts without one.
  scene.home->privacyPolicy = nullptr;
  scene.ShowTitle();
  scene.home->PrivacyPolicyContinue();
  EXPECT_FALSE(scene.engine.prefs().hasKey("privacy_policy"));
  // Nothing refers to the panel any more, so it keeps the active state it was created with.
  EXPECT_TRUE(scene.privacy->activeSelf());
}

TEST(Title, ShopAndPlayButtonsLoadTheirScreens) {
  TitleScene scene;
  scene.ShowTitle();
  scene.home->ShopButtonClick();
  EXPECT_TRUE(scene.ObjectOf(kShop).activeSelf());
  EXPECT_FALSE(scene.ObjectOf(kTitle).activeSelf());
  // The title is already inactive at this point; the direct call still loads the game and closes
  // the shop. Both loads take effect within the call, with no Step between.
  scene.home->PlayButtonClick();
  EXPECT_TRUE(scene.ObjectOf(kGame).activeSelf());
  EXPECT_FALSE(scene.ObjectOf(kShop).activeSelf());
}

TEST(Title, ThePrivacyLinkOpensOnlyWebAddresses) {
  struct Case {
    std::string url;
    bool opened;
  };
  // The scheme alone does not decide: the fifth address starts with https but is refused for what
  // follows, and the sixth contains a web address that does not stand at the start. A query string
  // is accepted.
  const Case cases[] = {
      {"https://tilerunner.example/privacy", true},
      {"http://tilerunner.example/privacy?lang=en", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://tilerunner.example/a; rm -rf ~", false},
      {"xdg-open https://tilerunner.example", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    TitleScene scene;
    auto opener = std::make_unique<plat::RecordingUrlOpener>();
    // The reference is taken before the move. Ownership passes to the engine but the object stays
    // where it is, so it can be read while the scene lives.
    plat::RecordingUrlOpener& urls = *opener;
    scene.engine.setUrlOpener(std::move(opener));
    scene.home->OpenPrivacyLink(c.url);
    EXPECT_EQ(urls.opened(),
              c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{});
    EXPECT_EQ(front_test::LogHas(scene.engine.log(), "refusing to open"), !c.opened);
  }
}

// Display models for four characters under a title character display.
struct CharacterDisplay : FrontScene {
  tr::TitleCharacter* display = nullptr;
  std::vector<plat::Object*> models;
  CharacterDisplay() {
    AddEveryScreen();
    display = ObjectOf(kTitle).addComponent<tr::TitleCharacter>();
    for (int i = 0; i < 4; ++i) {
      models.push_back(
          &engine.scene().createObject("Model" + std::to_string(i), &ObjectOf(kTitle)));
      // The position in this list is the number stored as the choice.
      display->players.push_back(models.back());
    }
    Step();
  }
  // Gives the index of the single active model, or -1 for none. With models 1 and 3 active the
  // value goes from -1 to 1 to -2, and further active models leave it at -2.
  int Shown() const {
    int shown = -1;
    for (size_t i = 0; i < models.size(); ++i)
      if (models[i]->activeSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
    return shown;  // -2: more than one
  }
};

TEST(TitleCharacter, ShowsOnlyTheChosenCharacterAndCharacterZeroForABadChoice) {
  struct Case {
    const char* label;
    int stored;  // -100: no key
    int shown;
  };
  // Four models make 0 to 3 the valid choices, so 4 is the first number past the end.
  const Case cases[] = {
      {"absent", -100, 0}, {"first", 0, 0},        {"third", 2, 2},
      {"last", 3, 3},      {"past the end", 4, 0}, {"negative", -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    CharacterDisplay scene;
    if (c.stored != -100) scene.engine.prefs().setInt("SelectPlayer", c.stored);
    scene.LoadInFrame(SceneEnum::Title);
    EXPECT_EQ(scene.Shown(), c.shown);
  }
}

TEST(TitleCharacter, EveryShowingOfTheTitleReadsTheChoiceAgain) {
  CharacterDisplay scene;
  scene.LoadInFrame(SceneEnum::Title);
  ASSERT_EQ(scene.Shown(), 0);
  scene.LoadInFrame(SceneEnum::Shop);
  // The choice changes while the title is hidden, so a display that read it only at its first
  // start would still show character 0.
  scene.engine.prefs().setInt("SelectPlayer", 1);
  scene.LoadInFrame(SceneEnum::Title);
  EXPECT_EQ(scene.Shown(), 1);
}

TEST(TitleCharacter, TheRunDirectorSpawnsCharacterZeroForABadChoiceToo) {
  for (int stored : {4, -1, 2}) {
    SCOPED_TRACE(stored);
    CharacterDisplay scene;
    scene.engine.prefs().setInt("SelectPlayer", stored);
    auto* director =
        scene.engine.scene().createObject("GameController").addComponent<tr::GameController>();
    // The runners are templates, not scene objects, so findByName on the scene can find one only
    // after the director has spawned it.
    for (int i = 0; i < 4; ++i)
      director->playerPref.push_back(
          &scene.engine.templates().createObject("Runner" + std::to_string(i)));
    scene.world->loadingComplete = true;
    scene.LoadInFrame(SceneEnum::Title);
    scene.Step(3);
    const int expected = stored == 2 ? 2 : 0;
    EXPECT_EQ(scene.Shown(), expected);
    EXPECT_NE(scene.engine.scene().findByName("Runner" + std::to_string(expected)), nullptr);
    // The director's own field must hold the corrected number too: a stored 4 or -1 becomes 0,
    // while 2 stays.
    EXPECT_EQ(director->selectPlayer, expected);
  }
}

TEST(ControlScene, TwoPressesGiveOneClickAndOneLoadHalfASecondLater) {
  plat::Engine engine;
  engine.addPlatformScene("Shop", {});
  plat::AudioClip click;
  click.name = "Click";
  auto* control = engine.scene().createObject("PressAnyKey").addComponent<tr::ControlScene>();
  control->sfxButton = &click;
  engine.input().pressKey(plat::Key::A);
  engine.step(front_test::kDt);
  engine.input().releaseKey(plat::Key::A);
  // The key is released and a different input pressed, so this is a fresh press, which must add
  // neither a click nor a load.
  engine.input().pressPointer({10, 10});
  engine.step(front_test::kDt);
  // The unchecked cast relies on a plain Engine using the recording backend.
  const auto& calls = static_cast<plat::RecordingAudioBackend&>(engine.audio().backend()).calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].clip, &click);
  EXPECT_EQ(calls[0].position, plat::Vec3(0));
  // Two steps have run, and frames 2 to 29 add 28, which makes 30 with no scene loaded yet. The
  // next step loads it, thirty steps after the one that took the first press.
  for (int frame = 2; frame < 30; ++frame)
    engine.step(front_test::kDt);
  EXPECT_EQ(engine.currentSceneName(), "");
  engine.step(front_test::kDt);
  EXPECT_EQ(engine.currentSceneName(), "Shop");
}

TEST(ControlScene, WithoutAShopSceneTheLoadIsAClearErrorAndNothingChanges) {
  plat::Engine engine;
  engine.addPlatformScene("Home", {});
  engine.loadSceneNow("Home");
  engine.scene().createObject("PressAnyKey").addComponent<tr::ControlScene>();
  engine.input().pressKey(plat::Key::Space);
  // Forty frames are more than the 31 steps the load takes in the test above, so the failed
  // attempt falls within the loop.
  for (int frame = 0; frame < 40; ++frame)
    engine.step(front_test::kDt);
  EXPECT_EQ(engine.currentSceneName(), "Home");
  EXPECT_TRUE(front_test::LogHas(engine.log(), "scene 'Shop' is not part of this build"));
}

}  // namespace
