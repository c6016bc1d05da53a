// The character shop: what its enabling reads and lays out, the swipe thresholds and the glide,
// buying, selecting, the arrows at both ends, Back, and the two numbers on screen.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "shop_scene.h"

namespace {

using front_test::kChosenIds;
using front_test::kLockedIds;
using front_test::kPrices;
using front_test::kSelectableIds;
using front_test::kShopEntry;
using front_test::kShopX;
using front_test::kSpace;
using front_test::kTitleEntry;
using front_test::ShopScene;
using tr::SceneEnum;

// The tests drive the shop through the scene's own frame loop and read the outcome back from
// preferences, log, draw list, recorded sounds and node position. Each scene is built fresh,
// because the shop keeps its stopping points and browsed character between openings. Preferences
// and component fields are set before the shop opens, since enabling is when the shop reads them.
// Arrow presses and drags then move the row, and a glide lets it come to rest before positions are
// compared. Two indices run through the checks: IndexSelect() is the character on show,
// SelecCorrect() the chosen one. Unlocked() flattens the players' flags so that one comparison
// covers the whole row.
std::vector<bool> Unlocked(const tr::ShopCharacter& shop) {
  std::vector<bool> out;
  for (const auto& c : shop.players)
    out.push_back(c.isUnLock);
  return out;
}

// The models sit at x = 0, 5, 10 and 15 inside the node, so the node has to move the opposite way
// to bring one to the front: from x = 2 its stopping points are 2, -3, -8 and -13.
TEST(Shop, EnablingLaysOutTheRowAndComputesTheStoppingPointsOnce) {
  ShopScene scene;
  scene.OpenShop();
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(scene.models[i]->localPosition(), plat::Vec3(kSpace * i, 0, 0)) << i;
    EXPECT_EQ(scene.shop->Points().at(i), plat::Vec3(kShopX - kSpace * i, 1, -60)) << i;
  }
  ASSERT_EQ(scene.shop->Points().size(), 4u);
  // The drag leaves the node at x = -3 before the shop closes. Points computed afresh from there
  // at the next opening would start at -3 instead of 2, which is what the comparison after
  // reopening would catch.
  scene.Drag(-100);
  ASSERT_EQ(scene.node->position(), scene.shop->Points()[1]);
  // Left and opened again: the same points, the same character, the node where it was.
  const std::vector<plat::Vec3> points = scene.shop->Points();
  scene.LoadInFrame(SceneEnum::Title);
  scene.OpenShop();
  EXPECT_EQ(scene.shop->Points(), points);
  EXPECT_EQ(scene.shop->IndexSelect(), 1);
  EXPECT_EQ(scene.node->position(), points[1]);
}

// A character counts as unlocked only if its key reads "true" in any letter case; a missing key or
// another text leaves it locked. Character 0 is unlocked whatever its key says, and its key's text
// is not logged.
TEST(Shop, EnablingReadsTheUnlockKeysAndLogsTheirTexts) {
  struct Case {
    const char* label;
    std::map<std::string, std::string> keys;
    std::vector<bool> unlocked;
    std::vector<std::string> logged;  // the texts of keys 1 to 3
  };
  const Case cases[] = {
      {"no keys", {}, {true, false, false, false}, {"", "", ""}},
      {"bought ones",
       {{"Player_1", "True"}, {"Player_3", "TRUE"}},
       {true, true, false, true},
       {"True", "", "TRUE"}},
      {"locked again",
       {{"Player_1", "False"}, {"Player_2", "false"}},
       {true, false, false, false},
       {"False", "false", ""}},
      {"character 0 is never locked",
       {{"Player_0", "False"}},
       {true, false, false, false},
       {"", "", ""}},
      {"a text the game never writes",
       {{"Player_2", "yes"}},
       {true, false, false, false},
       {"", "yes", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ShopScene scene;
    // The keys have to be in place before OpenShop(), because enabling turns them into the
    // isUnLock flags.
    for (const auto& [key, text] : c.keys)
      scene.engine.prefs().setString(key, text);
    // The flags are set wrongly on purpose: enabling must overwrite them from the keys, or the
    // locked characters of these cases would come out unlocked.
    for (auto& character : scene.shop->players)
      character.isUnLock = true;  // has no effect
    // Cleared just before opening, so that the lines compared below come from the opening alone.
    scene.engine.log().clear();
    scene.OpenShop();
    EXPECT_EQ(Unlocked(*scene.shop), c.unlocked);
    std::vector<std::string> logged;
    // Only Info lines are gathered and compared as a whole list, so an extra line, a missing one
    // or a different order fails. A key that is not stored still gives an empty line.
    for (const auto& line : scene.engine.log().lines())
      if (line.level == plat::LogLevel::Info) logged.push_back(line.text);
    EXPECT_EQ(logged, c.logged);
  }
}

// Coins and choice are read at each enabling, while the browsed character survives from the first
// one. After the second opening the chosen index is therefore 2 and the shown index still 0.
TEST(Shop, EveryEnablingReadsTheCoinsAndTheChoiceAgain) {
  ShopScene scene;
  scene.engine.prefs().setInt("Coin", 120);
  scene.OpenShop();
  EXPECT_EQ(scene.shop->coin, 120);
  EXPECT_EQ(scene.shop->SelecCorrect(), 0);
  scene.LoadInFrame(SceneEnum::Title);
  // Coins earned and a choice stored elsewhere appear at the next opening.
  scene.engine.prefs().setInt("Coin", 480);
  scene.engine.prefs().setString("Player_2", "True");
  scene.engine.prefs().setInt("SelectPlayer", 2);
  scene.OpenShop();
  EXPECT_EQ(scene.shop->coin, 480);
  EXPECT_EQ(scene.shop->SelecCorrect(), 2);
  EXPECT_EQ(scene.shop->IndexSelect(), 0) << "the first visit showed character 0, whatever chosen";
}

TEST(Shop, AStoredChoiceOutsideTheListMarksCharacterZeroAndBackStoresIt) {
  // With four characters the valid indices are 0 to 3, so 4 is the first one past the end, 99 lies
  // far outside and -1 lies below the start.
  for (int stored : {4, 99, -1}) {
    SCOPED_TRACE(stored);
    ShopScene scene;
    scene.engine.prefs().setInt("SelectPlayer", stored);
    scene.OpenShop();
    EXPECT_EQ(scene.shop->SelecCorrect(), 0);
    EXPECT_EQ(scene.Ids(), kChosenIds);
    scene.Press("btnBack");
    // The default of -7 is returned only if the key is missing, and it differs from the stored
    // values tried, so a 0 here was really written by Back.
    EXPECT_EQ(scene.engine.prefs().getInt("SelectPlayer", -7), 0);
  }
}

// The threshold is strict: 40 pixels either way do nothing, 41 move one character. Dragging left
// (negative dx) raises the index and dragging right lowers it; the length beyond the threshold
// adds nothing, so -300 also moves by one. At the ends, 3 with -41 and 0 with 41 stay where they
// are.
TEST(Shop, ADragMovesOneCharacterOnlyBeyondFortyPixels) {
  struct Case {
    int from;
    float dx;
    int to;
  };
  const Case cases[] = {
      {0, -40, 0}, {0, -41, 1}, {1, 40, 1}, {1, 41, 0}, {0, -300, 1},
      {2, 300, 1}, {3, -41, 3}, {0, 41, 0}, {2, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "from " << c.from << " by " << c.dx);
    ShopScene scene;
    scene.OpenShop();
    scene.Browse(c.from);
    // Counted after Browse(), whose arrow presses click as well.
    const int clicks = scene.Clicks();
    scene.Drag(c.dx);
    EXPECT_EQ(scene.shop->IndexSelect(), c.to);
    EXPECT_EQ(scene.node->position(), scene.shop->Points()[c.to]);
    // One routine waiting for input must remain after the drag: with none the shop would ignore
    // the next swipe, with two a swipe could be answered twice.
    EXPECT_EQ(scene.shop->runningRoutines("WaitInput"), 1);
    EXPECT_EQ(scene.Clicks(), clicks) << "a drag is no button";
  }
}

// One press moves the row by one character at most. The pointer goes 300 pixels further left in
// each of six frames, 1800 in all, so counting each frame's movement as a new swipe would carry
// the row to the last character.
TEST(Shop, AHeldDragKeepsMovingOneCharacter) {
  ShopScene scene;
  scene.OpenShop();
  scene.engine.input().pressPointer(front_test::kDragStart);
  scene.Step();
  for (int frame = 1; frame <= 6; ++frame) {
    scene.engine.input().movePointer({front_test::kDragStart.x - 300.0f * frame, 300});
    scene.Step();
  }
  scene.engine.input().releasePointer({front_test::kDragStart.x - 1800, 300});
  scene.Step();
  scene.Glide();
  EXPECT_EQ(scene.shop->IndexSelect(), 1);
}

// In the release frame the row covers 1/60 x 10 = 1/6 of the 5 units to the next point, taking the
// node from x = 2 to about 1.167.
TEST(Shop, TheGlideEasesTowardsItsTargetAndFollowsAnArrowOnTheWay) {
  ShopScene scene;
  scene.OpenShop();
  scene.engine.input().pressPointer(front_test::kDragStart);
  scene.Step();
  scene.engine.input().movePointer({front_test::kDragStart.x - 100, 300});
  scene.Step();
  scene.engine.input().releasePointer({front_test::kDragStart.x - 100, 300});
  scene.Step();
  // The first glide step covers a sixth of the way (frame time x 10).
  EXPECT_NEAR(scene.node->position().x, kShopX - kSpace / 6, 1e-4);
  scene.Step(3);
  // The glide must still be under way here, otherwise the arrow press below would merely start a
  // new one from rest. The press then redirects it to character 2, at x = -8.
  EXPECT_EQ(scene.shop->runningRoutines("MoveToPoint"), 1);
  scene.Press("btnArrowLeft");
  scene.Glide();
  EXPECT_EQ(scene.shop->IndexSelect(), 2);
  EXPECT_EQ(scene.node->position(), scene.shop->Points()[2]);
}

// The arrows' centres in input pixels (y up): layout units are pixels on this screen.
constexpr plat::Vec2 kLeftArrow{1030, 924}, kRightArrow{1250, 924};

// A press and a release on one spot, both within the same frame.
void QuickTap(ShopScene& scene, plat::Vec2 at) {
  // Both events are queued before the frame runs, so the shop never sees a frame in which the
  // pointer is simply held down.
  scene.engine.input().pressPointer(at);
  scene.engine.input().releasePointer(at);
  scene.Step();
}

// The index, the price and the model's position must agree after any mix of taps. Three taps left
// and one right give 3 - 1 = 2, so the price reads 250 and the node rests at x = -8. No coins or
// unlock keys are stored, which keeps characters 1 to 3 locked and the expected buttons the same
// in all cases.
TEST(Shop, HoweverFastTheArrowsAreTappedTheRowShowsThePricedCharacter) {
  struct Case {
    const char* label;
    // "left", "right": taps within one frame; "gui left", "gui right": a script's clicks;
    // "glide": time for the row to come to rest.
    std::vector<std::string> steps;
    int shown;
  };
  const Case cases[] = {
      {"one quick tap", {"left"}, 1},
      {"quick taps in following frames", {"left", "left", "left", "right"}, 2},
      {"a quick tap back once the row rests", {"left", "left", "glide", "right"}, 1},
      {"the script's clicks", {"gui left", "gui left", "glide", "gui right"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ShopScene scene;
    scene.OpenShop();
    for (const std::string& step : c.steps) {
      if (step == "glide") {
        scene.Glide();
      } else if (step.rfind("gui ", 0) == 0) {
        scene.Press(step == "gui left" ? "btnArrowLeft" : "btnArrowRight");
      } else {
        QuickTap(scene, step == "left" ? kLeftArrow : kRightArrow);
      }
    }
    scene.Glide();
    ASSERT_EQ(scene.shop->IndexSelect(), c.shown);
    EXPECT_EQ(scene.node->position(), scene.shop->Points()[c.shown]) << "the model shown";
    EXPECT_EQ(scene.priceText->text, std::to_string(kPrices[c.shown]));
    EXPECT_EQ(scene.Ids(), kLockedIds);
    EXPECT_EQ(scene.shop->runningRoutines("WaitInput"), 1);
  }
}

// A tap that starts and ends in one frame must not leave its starting point behind. Measured from
// the first tap, the second press would be a drag of -500 pixels, far past the threshold of 40,
// and would show character 1.
TEST(Shop, AQuickTapBesideTheButtonsIsNoSwipeWithTheNextPress) {
  ShopScene scene;
  scene.OpenShop();
  QuickTap(scene, front_test::kDragStart);
  scene.Step(3);
  // The next press lands far to the left of the first and is released where it landed.
  const plat::Vec2 elsewhere{front_test::kDragStart.x - 500, front_test::kDragStart.y};
  scene.engine.input().pressPointer(elsewhere);
  scene.Step(3);
  scene.engine.input().releasePointer(elsewhere);
  scene.Step();
  scene.Glide();
  EXPECT_EQ(scene.shop->IndexSelect(), 0);
  EXPECT_EQ(scene.node->position(), scene.shop->Points()[0]);
}

// The price equals the coins, 100 against 100, so the purchase must be allowed at equality and
// leave 0. It also stores the unlock key and the choice without a separate press of Select.
TEST(Shop, BuyingWithExactlyEnoughUnlocksAndChoosesInTheSamePass) {
  ShopScene scene;
  scene.engine.prefs().setInt("Coin", kPrices[1]);
  scene.OpenShop();
  scene.Browse(1);
  ASSERT_EQ(scene.Ids(), kLockedIds);
  ASSERT_NE(scene.BuyButton(), nullptr);
  EXPECT_FALSE(scene.BuyButton()->disabled);
  EXPECT_TRUE(scene.priceText->enabled());
  // Taken after browsing, so that only the purchase's own click is counted; the chime is a
  // different clip and does not enter this number.
  const int clicks = scene.Clicks();
  scene.engine.log().clear();
  scene.Press("btnBuy");
  EXPECT_EQ(scene.shop->coin, 0);
  EXPECT_EQ(scene.engine.prefs().getInt("Coin", -1), 0);
  EXPECT_EQ(scene.engine.prefs().getString("Player_1"), "True");
  EXPECT_EQ(scene.engine.prefs().getInt("SelectPlayer", -1), 1);
  EXPECT_TRUE(scene.shop->players[1].isUnLock);
  EXPECT_TRUE(scene.engine.log().contains("SaveCoin0"));
  EXPECT_TRUE(scene.engine.log().contains("Buy : 1 : True"));
  // The marker replaces Buy in the pass of the purchase.
  EXPECT_EQ(scene.Ids(), (std::vector<std::string>{"btnBuy", "btnOnSelect", "btnArrowLeft",
                                                   "btnArrowRight", "btnBack"}));
  EXPECT_FALSE(scene.priceText->enabled());
  EXPECT_EQ(scene.Clicks(), clicks + 1);
  EXPECT_EQ(scene.OneShots(&scene.chime), 1) << "the purchase chimes";
  // Buy was already drawn when its press was answered, so the pass of the purchase lists both Buy
  // and the marker. One more frame gives the settled set of buttons.
  scene.Step();
  EXPECT_EQ(scene.Ids(), kChosenIds);
  // A burst of coins out of the bought character, over in well under a second.
  const plat::Texture* coinPicture = scene.shop->iconCoinBuy.normal;
  EXPECT_EQ(scene.Drawn(coinPicture), tr::ShopCharacter::kBurstCoins);
  scene.Step(static_cast<int>(tr::ShopCharacter::kBurstSeconds * 60));
  EXPECT_EQ(scene.Drawn(coinPicture), 0);
}

// With 249 coins against a price of 250, Buy stays in the list of buttons but is marked disabled,
// and a scripted press on it must change nothing.
TEST(Shop, BuyIsDimmedAndOutOfReachOneCoinShort) {
  ShopScene scene;
  scene.engine.prefs().setInt("Coin", kPrices[2] - 1);
  scene.OpenShop();
  scene.Browse(2);
  ASSERT_EQ(scene.Ids(), kLockedIds);
  ASSERT_NE(scene.BuyButton(), nullptr);
  EXPECT_TRUE(scene.BuyButton()->disabled);
  // The whole serialized preferences are compared, so a stray write to any key is caught, not just
  // one to the coins or the choice.
  const std::string before = scene.engine.prefs().serialize();
  const int sounds = scene.OneShots();
  scene.engine.log().clear();
  scene.Press("btnBuy");
  EXPECT_EQ(scene.shop->coin, kPrices[2] - 1);
  EXPECT_EQ(scene.engine.prefs().serialize(), before);
  EXPECT_FALSE(scene.shop->players[2].isUnLock);
  EXPECT_EQ(scene.Ids(), kLockedIds);
  EXPECT_EQ(scene.OneShots(), sounds) << "no click, no chime";
  EXPECT_TRUE(scene.engine.log().lines().empty()) << "the press was taken, by nothing";
}

// Opening the shop does not store the default choice, and neither does pressing the marker:
// SelectPlayer is still missing until Select is pressed.
TEST(Shop, SelectChoosesAnUnlockedCharacterAndTheMarkerDoesNothing) {
  ShopScene scene;
  scene.engine.prefs().setString("Player_2", "True");
  scene.OpenShop();
  EXPECT_EQ(scene.Ids(), kChosenIds) << "character 0 is chosen";
  int clicks = scene.Clicks();
  scene.Press("btnOnSelect");
  EXPECT_EQ(scene.Clicks(), clicks);
  EXPECT_FALSE(scene.engine.prefs().hasKey("SelectPlayer"));
  scene.Browse(2);
  ASSERT_EQ(scene.Ids(), kSelectableIds);
  // Read again, because the arrow presses of Browse(2) have added clicks since the first reading.
  clicks = scene.Clicks();
  scene.Press("btnSelect");
  EXPECT_EQ(scene.shop->SelecCorrect(), 2);
  EXPECT_EQ(scene.engine.prefs().getInt("SelectPlayer", -1), 2);
  EXPECT_EQ(scene.Clicks(), clicks + 1);
  scene.Step();
  EXPECT_EQ(scene.Ids(), kChosenIds);
}

// Character 3 is on show but locked and not chosen, so storing the browsed index by mistake would
// write 3. For the choice 0 no key is set beforehand; the default of -1 then shows that Back wrote
// the 0 itself.
TEST(Shop, BackStoresTheChoiceNotTheBrowsedCharacterAndOpensTheTitle) {
  for (int chosen : {0, 2}) {
    SCOPED_TRACE(chosen);
    ShopScene scene;
    scene.engine.prefs().setString("Player_2", "True");
    if (chosen) scene.engine.prefs().setInt("SelectPlayer", chosen);
    scene.OpenShop();
    scene.Browse(3);
    const int clicks = scene.Clicks();
    scene.Press("btnBack");
    EXPECT_EQ(scene.engine.prefs().getInt("SelectPlayer", -1), chosen);
    EXPECT_TRUE(scene.ObjectOf(kTitleEntry).activeSelf());
    EXPECT_FALSE(scene.ObjectOf(kShopEntry).activeSelf());
    EXPECT_EQ(scene.screensLoaded.back(), "Title");
    EXPECT_EQ(scene.Clicks(), clicks + 1);
  }
}

// The left arrow raises the index and the right arrow lowers it. At 0 and at 3 the index stops
// instead of wrapping round, yet the press is still answered with one click.
TEST(Shop, ArrowsStopAtBothEndsAndStillClick) {
  struct Case {
    int from;
    const char* arrow;
    int to;
  };
  const Case cases[] = {
      {0, "btnArrowRight", 0},
      {3, "btnArrowLeft", 3},
      {0, "btnArrowLeft", 1},
      {3, "btnArrowRight", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.arrow << " from " << c.from);
    ShopScene scene;
    scene.OpenShop();
    scene.Browse(c.from);
    const int clicks = scene.Clicks();
    scene.Press(c.arrow);
    EXPECT_EQ(scene.shop->IndexSelect(), c.to);
    EXPECT_EQ(scene.Clicks(), clicks + 1);
  }
}

// A layout rect is given by its centre, the offset by its top-left corner: the coin's 300 - 200 /
// 2 = 200 and 80 - 60 / 2 = 50. On 1024 x 768 the price's corner lies (-4, -342) from the
// reference centre, halved to (-2, -171), and the screen's centre (512, 384) turns that into (510,
// 213). Font sizes are ten times the configured number times the scale, so 3 gives 30, or 15 at
// half scale.
TEST(Shop, TheNumbersArePlacedAndSizedForTheScreen) {
  struct Case {
    int width, height;
    plat::Vec2 coinOffset;
    int coinFont;
    plat::Vec2 priceOffset;
    int priceFont;
  };
  const Case cases[] = {
      // The reference screen: placed as laid out.
      {2048, 1024, {200, 50}, 30, {1020, 170}, 40},
      // One scale (the width's, 0.5) for both axes: the coin keeps its distance to the top-left
      // corner, the price its distance to the centre.
      {1024, 768, {100, 25}, 15, {510, 213}, 20},
      // Upright: the reference screen turns to 1024 x 2048, the scale is 0.5 again.
      {512, 1024, {100, 25}, 15, {254, 341}, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
    ShopScene scene;
    // Replaces the reference size set by the scene's constructor, before the opening that places
    // the numbers.
    scene.engine.screen() = {c.width, c.height};
    scene.engine.prefs().setInt("Coin", 75);
    scene.OpenShop();
    scene.Browse(3);
    EXPECT_EQ(scene.coinText->text, "75");
    EXPECT_EQ(scene.coinText->pixelOffset, c.coinOffset);
    EXPECT_EQ(scene.coinText->fontSize, c.coinFont);
    EXPECT_EQ(scene.priceText->text, "500");
    EXPECT_EQ(scene.priceText->pixelOffset, c.priceOffset);
    EXPECT_EQ(scene.priceText->fontSize, c.priceFont);
    EXPECT_TRUE(scene.priceText->enabled());
    // Character 0 is unlocked and has nothing to buy, so its price must be hidden.
    scene.Browse(0);
    EXPECT_FALSE(scene.priceText->enabled());
  }
}

// Each button's two pictures must arrive in its own style; the scene gives every element a
// distinct pair, so swapped styles would show.
TEST(Shop, StylesTakeTheButtonsPictures) {
  ShopScene scene;
  scene.OpenShop();
  tr::ShopCharacter& s = *scene.shop;
  const std::pair<const tr::Button*, const plat::GuiStyle*> looks[] = {
      {&s.btnBuy, &s.guiStyleBtnBuy},
      {&s.btnSelect, &s.guiStyleBtnSelect},
      {&s.btnOnSelect, &s.guiStyleBtnOnSelect},
      {&s.btnBack, &s.guiStyleBtnBack},
      {&s.btnArrowLeft, &s.guiStyleBtnArrowLeft},
      {&s.btnArrowRight, &s.guiStyleBtnArrowRight},
  };
  for (auto [button, style] : looks) {
    EXPECT_EQ(style->normalBackground, button->normal);
    EXPECT_EQ(style->activeBackground, button->active);
  }
  // The pass draws the icons' pictures.
  std::vector<const plat::Texture*> pictures;
  // Only plain picture commands are gathered. With the unlocked character 0 on show, the icon
  // beside the coin count is the only one expected, without the price's icon.
  for (const auto& command : scene.engine.ui().immediate().drawList())
    if (command.kind == plat::DrawCommand::Kind::Texture) pictures.push_back(command.texture);
  EXPECT_EQ(pictures, std::vector<const plat::Texture*>{s.iconCoinCurrent.normal});
}

// The click clip may be null: the arrow, Buy and Back still have to be answered, without a sound
// or a log line. Buy is pressed with no coins stored, so there is no purchase and no chime either.
TEST(Shop, WithoutAClickSoundTheButtonsAreSilent) {
  ShopScene scene;
  scene.shop->sfxButton = nullptr;
  scene.OpenShop();
  // Opening logs the texts of the unlock keys, so the log is emptied afterwards for the final
  // check to cover the presses alone.
  scene.engine.log().clear();
  const int before = scene.OneShots();
  scene.Press("btnArrowLeft");
  EXPECT_EQ(scene.shop->IndexSelect(), 1) << "the press reached the shop";
  scene.Step();
  ASSERT_EQ(scene.Ids(), kLockedIds);
  scene.Press("btnBuy");
  scene.Press("btnBack");
  EXPECT_EQ(scene.screensLoaded.back(), "Title");
  EXPECT_EQ(scene.OneShots(), before) << "no sound of any clip";
  EXPECT_TRUE(scene.engine.log().lines().empty());
}

// ResetData() writes "False" for character 0 too, but the next opening unlocks it regardless of
// that key. The stored text and the flag therefore differ for index 0, while character 1 loses its
// earlier unlocking.
TEST(Shop, ResetDataLocksEveryCharacterIndexZeroIncluded) {
  ShopScene scene;
  scene.engine.prefs().setString("Player_1", "True");
  scene.shop->ResetData();
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(scene.engine.prefs().getString("Player_" + std::to_string(i)), "False") << i;
  scene.OpenShop();
  EXPECT_EQ(Unlocked(*scene.shop), (std::vector<bool>{true, false, false, false}));
}

}  // namespace
