// The shipped front screens: the stable names and the character lists agree, and a first launch
// goes splash, title with the privacy notice, shop, a purchase with prepared coins, back, play;
// the run then uses the bought character, and a second launch shows no notice. The platform
// scenes loaded by name: "TitleScene" rebuilds the game scene, "Shop" is none.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "front_scene.h"
#include "frontend/home_controller.h"
#include "frontend/scenes_manager.h"
#include "frontend/shop_character.h"
#include "frontend/title_character.h"
#include "platform/animation/animation.h"
#include "platform/render/joint_pose_blend.h"
#include "platform/render/mesh_library.h"
#include "platform/render/render_queue.h"
#include "platform/support/url.h"
#include "platform/test_folder.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/panel_group.h"
#include "run/game_controller.h"
#include "shipped_game.h"

namespace {

using front_test::ShippedGame;

tr::ShopCharacter& ShopOf(ShippedGame& game) {
  return *game.Find("ShopCharacter").getComponent<tr::ShopCharacter>();
}

TEST(ShippedFront, EveryScreenIsListedOnceAndTheSplashComesFirst) {
  testing_support::TestFolder folder("front-shipped");
  ShippedGame game(folder / "prefs.json");
  const tr::ScenesManager* manager = game.Find("ScenesManager").getComponent<tr::ScenesManager>();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->startScreen, tr::SceneEnum::Splash);
  // From the first frame on, only the splash screen's objects are alive.
  game.Step();
  std::vector<std::string> screens;
  for (const tr::Scene& entry : manager->scenes) {
    screens.push_back(plat::enumName(entry.scene));
    for (const auto& object : entry.objs) {
      ASSERT_TRUE(object) << screens.back();
      EXPECT_EQ(object->activeSelf(), entry.scene == tr::SceneEnum::Splash) << object->name();
    }
  }
  EXPECT_EQ(screens, (std::vector<std::string>{"Splash", "Title", "Shop", "Game"}));
  // The splash controller sits on a splash object, so the switch to the title happens once.
  EXPECT_EQ(manager->scenes[0].objs.front()->name(), "Splash");
  // The cover lies over everything without catching the pointer.
  ASSERT_TRUE(manager->loading);
  const plat::PanelGroup* coverGroup = manager->loading->object().getComponent<plat::PanelGroup>();
  ASSERT_NE(coverGroup, nullptr);
  EXPECT_FALSE(coverGroup->blocksRaycasts);
  EXPECT_EQ(manager->loading->color.a, 0);
}

TEST(ShippedFront, TheButtonsHaveTheirStableNamesAndThePrivacyLinkIsAWebAddress) {
  testing_support::TestFolder folder("front-shipped");
  ShippedGame game(folder / "prefs.json");
  const std::pair<const char*, const char*> buttons[] = {
      {"PlayButton", "PlayButtonClick"},
      {"ShopButton", "ShopButtonClick"},
      {"PrivacyLinkButton", "OpenPrivacyLink"},
      {"PrivacyContinueButton", "PrivacyPolicyContinue"},
  };
  for (auto [name, method] : buttons) {
    SCOPED_TRACE(name);
    const plat::Button* button = game.Find(name).getComponent<plat::Button>();
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button->onClick.size(), 1u);
    EXPECT_EQ(button->onClick[0].component, "HomeController");
    EXPECT_EQ(button->onClick[0].method, method);
  }
  EXPECT_TRUE(plat::isWebUrl(
      game.Find("PrivacyLinkButton").getComponent<plat::Button>()->onClick[0].argument));
}

TEST(ShippedFront, TheShopTitleAndRunDirectorListTheCharactersAlike) {
  testing_support::TestFolder folder("front-shipped");
  ShippedGame game(folder / "prefs.json");
  tr::ShopCharacter& shop = ShopOf(game);
  ASSERT_GE(shop.players.size(), 4u);
  EXPECT_EQ(shop.players[0].price, 0);
  std::set<const plat::Object*> models;
  for (size_t i = 0; i < shop.players.size(); ++i) {
    SCOPED_TRACE(i);
    if (i > 0) {
      EXPECT_GT(shop.players[i].price, shop.players[i - 1].price);
    }
    ASSERT_TRUE(shop.players[i].player);
    EXPECT_EQ(shop.players[i].player->parent(), &shop.object()) << "models ride on the shop node";
    models.insert(shop.players[i].player.get());
  }
  EXPECT_EQ(models.size(), shop.players.size());
  const tr::TitleCharacter* title = game.Find("TitleStage").getComponent<tr::TitleCharacter>();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->players.size(), shop.players.size());
  const tr::GameController* director =
      game.Find("GameController").getComponent<tr::GameController>();
  ASSERT_NE(director, nullptr);
  // One runner template per shop character: a character without one cannot run.
  ASSERT_EQ(director->playerPref.size(), shop.players.size());
  for (size_t i = 0; i < director->playerPref.size(); ++i)
    EXPECT_TRUE(director->playerPref[i]) << "runner template " << i;
}

// The title's model plays its idle loop: its head turns one way, then the other.
void ExpectIdling(ShippedGame& game, plat::Object& model) {
  plat::Animation* player = model.getComponent<plat::Animation>();
  ASSERT_NE(player, nullptr);
  const plat::AnimationState* idle = player->state("Idle");
  ASSERT_NE(idle, nullptr);
  EXPECT_TRUE(idle->playing());
  std::vector<float> turns;
  for (int quarter = 0; quarter < 4; ++quarter) {
    game.Step(45);
    const std::optional<plat::JointPose> head = plat::blendJointPose(*player, "Head");
    ASSERT_TRUE(head) << "the idle loop moves the head";
    turns.push_back(head->rotation.y);
  }
  EXPECT_GT(*std::max_element(turns.begin(), turns.end()), 5);
  EXPECT_LT(*std::min_element(turns.begin(), turns.end()), -5);
}

// The scripted first launch with prepared coins, up to the start of the run.
void FirstLaunch(ShippedGame& game) {
  ASSERT_TRUE(game.RunUntil("Title"));
  game.Step(2);
  ASSERT_TRUE(game.Find("PrivacyPolicy").activeInHierarchy()) << "the notice on first launch";
  game.Click("PrivacyContinueButton");
  EXPECT_FALSE(game.Find("PrivacyPolicy").activeSelf());
  game.Click("ShopButton");
  game.Gui("btnArrowLeft");
  EXPECT_EQ(ShopOf(game).IndexSelect(), 1);
  game.Gui("btnBuy");
  game.Gui("btnBack");
  // The title shows the bought character, idling.
  EXPECT_TRUE(game.Find("TitleModel1").activeSelf());
  EXPECT_FALSE(game.Find("TitleModel0").activeSelf());
  ExpectIdling(game, game.Find("TitleModel1"));
  game.Click("PlayButton");
}

TEST(ShippedFront, AFirstLaunchBuysCharacterOneAndTheRunUsesIt) {
  testing_support::TestFolder folder("front-shipped");
  const std::filesystem::path prefs = folder / "prefs.json";
  {
    plat::Preferences prepared(prefs);
    prepared.setInt("Coin", 1000);
    prepared.save();
  }
  ShippedGame game(prefs);
  FirstLaunch(game);
  EXPECT_EQ(game.screensLoaded,
            (std::vector<std::string>{"Splash", "Title", "Shop", "Title", "Game"}));
  const int price = ShopOf(game).players[1].price;
  EXPECT_EQ(game.engine.prefs().getInt("Coin"), 1000 - price);
  EXPECT_EQ(game.engine.prefs().getString("Player_1"), "True");
  EXPECT_EQ(game.engine.prefs().getInt("SelectPlayer"), 1);
  EXPECT_EQ(game.engine.prefs().getInt("privacy_policy"), 1);
  game.Step(30);
  const tr::GameController* director =
      game.Find("GameController").getComponent<tr::GameController>();
  ASSERT_NE(director, nullptr);
  EXPECT_TRUE(director->isActiveAndEnabled());
  ASSERT_GE(director->playerPref.size(), 2u) << "no runner template for character 1";
  ASSERT_TRUE(director->playerPref[1]);
  EXPECT_EQ(director->selectPlayer, 1);
  EXPECT_NE(game.engine.scene().findByName(director->playerPref[1]->name()), nullptr);
}

TEST(ShippedFront, ASecondLaunchWithTheSamePreferencesShowsNoNotice) {
  testing_support::TestFolder folder("front-shipped");
  const std::filesystem::path prefs = folder / "prefs.json";
  {
    ShippedGame first(prefs);
    ASSERT_TRUE(first.RunUntil("Title"));
    first.Step(2);
    ASSERT_TRUE(first.Find("PrivacyPolicy").activeSelf());
    first.Click("PrivacyContinueButton");
  }
  ShippedGame second(prefs);
  ASSERT_TRUE(second.RunUntil("Title"));
  second.Step(2);
  EXPECT_FALSE(second.Find("PrivacyPolicy").activeSelf());
  EXPECT_TRUE(second.Find("Title").activeSelf());
}

// Where the picture of the current frame is drawn from.
plat::Vec3 DrawnFrom(ShippedGame& game) {
  plat::MeshLibrary meshes;
  plat::RenderQueue queue(meshes);
  queue.gather(game.engine.scene(), false, 1280, 720);
  return queue.view().cameraPosition;
}

TEST(ShippedFront, EachScreenIsSeenThroughItsOwnCamera) {
  testing_support::TestFolder folder("front-cameras");
  ShippedGame game(folder / "prefs.json");
  ASSERT_TRUE(game.RunUntil("Title"));
  game.Step(2);
  EXPECT_EQ(DrawnFrom(game), game.Find("TitleCamera").position());
  game.Click("PrivacyContinueButton");
  game.Click("ShopButton");
  EXPECT_EQ(DrawnFrom(game), game.Find("ShopCamera").position());
  game.Gui("btnBack");
  game.Click("PlayButton");
  game.Step(30);
  EXPECT_EQ(DrawnFrom(game), game.Find("Main Camera").position());
}

TEST(ShippedFront, TheScenesLoadedByNameRebuildTheTitleOrChangeNothing) {
  testing_support::TestFolder folder("front-shipped");
  ShippedGame game(folder / "prefs.json");
  ASSERT_TRUE(game.RunUntil("Title"));
  game.Click("ShopButton");
  const plat::Object* shopStage = &game.Find("ShopStage");
  // "Shop" names no scene of the build: an error, and the shop stays.
  game.engine.loadScene("Shop");
  game.Step(2);
  EXPECT_TRUE(front_test::LogHas(game.engine.log(), "scene 'Shop' is not part of this build"));
  EXPECT_EQ(&game.Find("ShopStage"), shopStage);
  EXPECT_TRUE(shopStage->activeSelf());
  // "TitleScene" rebuilds the game scene, which comes up through the splash to the title.
  game.screensLoaded.clear();
  game.engine.loadScene("TitleScene");
  ASSERT_TRUE(game.RunUntil("Title"));
  EXPECT_EQ(game.screensLoaded, (std::vector<std::string>{"Splash", "Title"}));
  EXPECT_EQ(game.engine.currentSceneName(), "TitleScene");
  EXPECT_FALSE(game.Find("ShopStage").activeSelf());
}

}  // namespace
