// The scene manager: what each Load makes of the screens' objects and panels, the fog, the banner
// and the cover; the order of entries that share an object; the fade's timing; the analytics
// report and the start screen.
#include <gtest/gtest.h>

#include "ads/google_admob.h"
#include "front_scene.h"
#include "project/analytics.h"

namespace {

using front_test::FrontScene;
using front_test::kScreens;
using front_test::PanelHidden;
using front_test::PanelShown;
using front_test::SameColor;
using tr::SceneEnum;

constexpr plat::Color kBlack{0, 0, 0, 1};
// White with zero alpha: SameColor compares all four channels, so a transparent black cover would
// not pass for it.
constexpr plat::Color kClear{1, 1, 1, 0};

// Requests the banner and lets it load, so that its shown state can be seen.
plat::BannerView& LoadedBanner(FrontScene& scene) {
  // The network set up by FrontScene fills a request after one frame, so three steps leave room to
  // spare.
  tr::GoogleAdmob::RequestBanner();
  scene.Step(3);
  plat::BannerView& banner = *tr::GoogleAdmob::bannerView;
  EXPECT_TRUE(banner.IsLoaded());
  return banner;
}

TEST(ScenesManager, LoadSetsObjectsPanelsFogBannerAndCoverForEveryScreen) {
  enum class Banner { Untouched, Shown, Hidden };
  struct Case {
    SceneEnum target;
    bool fog;
    Banner banner;
    bool coverBlack;
  };
  // None matches no entry, so it must switch every object off and hide every panel, yet still turn
  // the fog on.
  const Case cases[] = {
      {SceneEnum::None, true, Banner::Untouched, false},
      {SceneEnum::Splash, true, Banner::Untouched, false},
      {SceneEnum::Title, true, Banner::Shown, false},
      {SceneEnum::Shop, false, Banner::Hidden, false},
      {SceneEnum::Game, true, Banner::Hidden, true},
  };
  for (const Case& c : cases) {
    // The banner starts shown and hidden in turn: an untouched banner keeps either state.
    for (bool bannerShownBefore : {true, false}) {
      SCOPED_TRACE(plat::enumName(c.target));
      SCOPED_TRACE(bannerShownBefore);
      FrontScene scene;
      scene.AddEveryScreen();
      // The first step starts the manager, which then loads its own start screen. It has to come
      // before the opposite state is set up below, or that load would overwrite it.
      scene.Step();
      plat::BannerView& banner = LoadedBanner(scene);
      // Start from the opposite of what the load should leave, wherever it writes.
      for (size_t i = 0; i < scene.manager->scenes.size(); ++i) {
        const bool wanted = scene.manager->scenes[i].scene == c.target;
        scene.ObjectOf(i).setActive(!wanted);
        plat::PanelGroup& panel = scene.PanelOf(i);
        panel.alpha = wanted ? 0.0f : 1.0f;
        panel.interactable = panel.blocksRaycasts = !wanted;
      }
      scene.engine.render().fog = !c.fog;
      bannerShownBefore ? banner.Show() : banner.Hide();

      // Called directly and not through the loader, so no frame runs between the load and the
      // checks. For Game the cover is therefore seen at full black, before its fade can begin.
      scene.manager->Load(c.target);

      for (size_t i = 0; i < scene.manager->scenes.size(); ++i) {
        const bool wanted = scene.manager->scenes[i].scene == c.target;
        EXPECT_EQ(scene.ObjectOf(i).activeSelf(), wanted) << i;
        EXPECT_TRUE(wanted ? PanelShown(scene.PanelOf(i)) : PanelHidden(scene.PanelOf(i))) << i;
      }
      EXPECT_EQ(scene.engine.render().fog, c.fog);
      const bool bannerShownAfter =
          c.banner == Banner::Untouched ? bannerShownBefore : c.banner == Banner::Shown;
      EXPECT_EQ(banner.IsShown(), bannerShownAfter);
      EXPECT_TRUE(SameColor(scene.cover->color, c.coverBlack ? kBlack : kClear));
    }
  }
}

TEST(ScenesManager, ShopHidesTheBannerAndTurnsFogOffTitleBringsBothBack) {
  FrontScene scene;
  scene.AddEveryScreen();
  scene.Step();
  plat::BannerView& banner = LoadedBanner(scene);
  scene.LoadInFrame(SceneEnum::Shop);
  EXPECT_FALSE(banner.IsShown());
  EXPECT_FALSE(scene.engine.render().fog);
  scene.LoadInFrame(SceneEnum::Title);
  EXPECT_TRUE(banner.IsShown());
  EXPECT_TRUE(scene.engine.render().fog);
}

TEST(ScenesManager, WithoutABannerTitleShowsNothingAndDoesNotFail) {
  FrontScene scene;
  scene.AddEveryScreen();
  scene.Step();
  // bannerView is static and outlives a scene, so this makes sure that none is left over before
  // the case is tried.
  ASSERT_FALSE(tr::GoogleAdmob::bannerView);
  scene.LoadInFrame(SceneEnum::Title);
  EXPECT_FALSE(tr::GoogleAdmob::bannerView);
  // Entries follow the order of kScreens: 0 is Splash, 1 Title, 2 Shop and 3 Game.
  EXPECT_TRUE(scene.ObjectOf(1).activeSelf());
}

TEST(ScenesManager, AnObjectOrPanelListedTwiceEndsAsTheLaterEntryWrites) {
  FrontScene scene;
  scene.AddEveryScreen();
  // Shared by the Title entry and the Game entry, which comes later in the list.
  plat::Object& shared = scene.engine.scene().createObject("Shared");
  plat::PanelGroup* sharedPanel = shared.addComponent<plat::PanelGroup>();
  for (size_t entry : {size_t{1}, size_t{3}}) {
    scene.manager->scenes[entry].objs.push_back(&shared);
    scene.manager->scenes[entry].canvas.push_back(sharedPanel);
  }
  scene.Step();
  // Load writes the entries in list order: for Game, entry 1 switches the shared object off and
  // entry 3 then switches it on.
  scene.LoadInFrame(SceneEnum::Game);
  EXPECT_TRUE(shared.activeSelf());
  EXPECT_TRUE(PanelShown(*sharedPanel));
  // For Title the order works the other way: entry 1 switches the object on, then entry 3, which
  // does not match, switches it off again. Of the screens that share an object, only the last one
  // listed ends up showing it.
  scene.LoadInFrame(SceneEnum::Title);
  EXPECT_FALSE(shared.activeSelf());
  EXPECT_TRUE(PanelHidden(*sharedPanel));
}

TEST(ScenesManager, LoadingTheShownScreenAgainDoesNotReEnableItsObjects) {
  FrontScene scene;
  scene.AddEveryScreen();
  auto* counter = scene.ObjectOf(1).addComponent<front_test::EnableCounter>();
  scene.Step();
  scene.LoadInFrame(SceneEnum::Title);
  ASSERT_EQ(counter->enables, 1);
  // Disturbs the panel so that the second load has something to put right: panels are written on
  // every load, while an object that is already active gets no second onEnable.
  scene.PanelOf(1).alpha = 0.5f;
  scene.LoadInFrame(SceneEnum::Title);
  EXPECT_EQ(counter->enables, 1);
  EXPECT_TRUE(scene.ObjectOf(1).activeSelf());
  EXPECT_TRUE(PanelShown(scene.PanelOf(1)));
}

TEST(ScenesManager, TheCoverIsBlackAtOnceStillBlackAfterATenthAndClearAfterTwo) {
  FrontScene scene;
  scene.AddEveryScreen();
  scene.Step();
  // The load happens inside this step, so the frames counted from here start at 0 s. At 60 frames
  // a second, 6 more make 0.1 s, 9 make 0.15 s and 12 make 0.2 s.
  scene.LoadInFrame(SceneEnum::Game);
  EXPECT_TRUE(SameColor(scene.cover->color, kBlack)) << "at 0 s";
  scene.Step(6);
  EXPECT_TRUE(SameColor(scene.cover->color, kBlack)) << "at 0.1 s";
  // The tween runs from 0.1 s to 0.2 s, from (0, 0, 0, 1) to (1, 1, 1, 0), so at 0.15 s each
  // channel passes 0.5.
  scene.Step(3);
  // Half way through the tween all four channels have moved together.
  EXPECT_TRUE(SameColor(scene.cover->color, plat::Color{0.5f, 0.5f, 0.5f, 0.5f})) << "at 0.15 s";
  scene.Step(3);
  EXPECT_TRUE(SameColor(scene.cover->color, kClear)) << "at 0.2 s";
}

TEST(ScenesManager, ASecondGameLoadDuringTheFadeEndsTransparentWhite) {
  FrontScene scene;
  scene.AddEveryScreen();
  scene.Step();
  scene.LoadInFrame(SceneEnum::Game);
  // These eight frames and the one that carries the next load make nine, so the second load falls
  // 0.15 s after the first, in the middle of its tween.
  scene.Step(8);
  // The first tween runs on beside the second fade, which starts from wherever it left the cover.
  scene.LoadInFrame(SceneEnum::Game);
  scene.Step(12);
  EXPECT_TRUE(SameColor(scene.cover->color, kClear));
  // No timer may be left from either fade once the second one has had its 0.2 s.
  EXPECT_EQ(scene.engine.timers().activeCount(), 0u);
}

TEST(ScenesManager, EnteringTheGameShowsALoadedInterstitialOnly) {
  FrontScene scene;
  scene.AddEveryScreen();
  scene.Step();
  tr::GoogleAdmob::RequestInterstitial();
  scene.Step(3);
  plat::InterstitialAd& ad = *tr::GoogleAdmob::interstitial;
  // Without this the last check would also pass for an ad that never loaded, since it takes the
  // loss of the loaded state as the sign that the ad was shown.
  ASSERT_TRUE(ad.IsLoaded());
  for (SceneEnum screen : {SceneEnum::Title, SceneEnum::Shop, SceneEnum::Splash}) {
    scene.LoadInFrame(screen);
    EXPECT_TRUE(ad.IsLoaded()) << plat::enumName(screen);
  }
  scene.LoadInFrame(SceneEnum::Game);
  EXPECT_FALSE(ad.IsLoaded()) << "shown";
}

TEST(ScenesManager, StartPublishesTheManagerAndLoadsTheStartScreen) {
  FrontScene scene;
  scene.AddEveryScreen();
  // Must be set before the first step, which is when the manager starts and reads it.
  scene.manager->startScreen = SceneEnum::Splash;
  EXPECT_FALSE(tr::ScenesManager::instance);
  scene.Step();
  EXPECT_EQ(tr::ScenesManager::instance.get(), scene.manager);
  EXPECT_EQ(scene.screensLoaded, std::vector<std::string>{"Splash"});
  for (size_t i = 0; i < scene.manager->scenes.size(); ++i)
    EXPECT_EQ(scene.ObjectOf(i).activeSelf(), kScreens[i] == SceneEnum::Splash) << i;
}

TEST(ScenesManager, EveryLoadReportsTheScreenByNameAndMakesOneAnalyticsObject) {
  FrontScene scene;
  scene.AddEveryScreen();
  scene.Step();
  for (SceneEnum screen :
       {SceneEnum::Splash, SceneEnum::Title, SceneEnum::Shop, SceneEnum::Game, SceneEnum::None})
    scene.LoadInFrame(screen);
  // Five requests give six events: the first None is the start screen's load in the first step,
  // the last one is the loop's.
  EXPECT_EQ(scene.screensLoaded,
            (std::vector<std::string>{"None", "Splash", "Title", "Shop", "Game", "None"}));
  int analytics = 0;
  // Each object adds 1 if it is alive and has the name, otherwise 0. Destroyed objects may still
  // be listed, hence the isAlive test.
  for (const auto& object : scene.engine.scene().objects())
    analytics += object->isAlive() && object->name() == "(singleton) Analytics";
  EXPECT_EQ(analytics, 1);
}

TEST(ScenesManager, ClearDataDeletesEveryKey) {
  FrontScene scene;
  // The constructor has emptied the store, so it holds just these four numbers and the string
  // below. No frame is stepped: ClearData has to work before the manager has started.
  for (const char* key : {"Coin", "Score", "SelectPlayer", "privacy_policy"})
    scene.engine.prefs().setInt(key, 3);
  scene.engine.prefs().setString("Player_2", "True");
  scene.manager->ClearData();
  EXPECT_EQ(scene.engine.prefs().size(), 0u);
}

}  // namespace
