// The advert screen: shown exactly while a rewarded video plays, with the seconds left until the
// reward and a Skip that appears after a few seconds and gives the reward up; inside the screen
// in portrait and in landscape.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/advert_screen.h"
#include "ads/rewarded_mediator.h"
#include "ads_scene.h"

namespace {

using ads_scene::AdsScene;
using ads_scene::Answers;
using tr::AdvertScreen;

// Each test starts with a rewarded video loaded and none showing. The mediator is initialised
// after the first network's fill is turned off, and 0.6 s of frames then carry the second network
// past its 0.5 s load. Videos last 5 s and wait for a scripted outcome.
class Advert : public ::testing::Test {
 protected:
  Advert() {
    scene.engine.scene().createObject("Advert").addComponent<AdvertScreen>()->skipAfterSeconds = 3;
    // Only the second network fills, so both kinds of show are the same to the screen.
    scene.Network(plat::FirstAdNetwork::kSettingsName, false);
    tr::RewardedMediator::Init();
    scene.Run(0.6f);
  }
  // Reads what the interface has drawn, leaving out commands without text, so step a frame after a
  // change before asking.
  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const plat::DrawCommand& c : scene.engine.ui().immediate().drawList())
      if (!c.text.empty()) texts.push_back(c.text);
    return texts;
  }
  bool Shows(const std::string& text) {
    // Kept in a local so that begin and end belong to the same vector; two calls to Texts would
    // give iterators into different ones.
    const std::vector<std::string> texts = Texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  bool SkipShown() {
    const auto& ids = scene.engine.ui().immediate().buttonIds();
    return std::find(ids.begin(), ids.end(), AdvertScreen::kSkipId) != ids.end();
  }
  AdsScene scene;
  Answers answers;
};

TEST_F(Advert, CountsDownToTheRewardAndOffersSkipAfterThreeSeconds) {
  EXPECT_TRUE(Texts().empty()) << "nothing while no video plays";
  tr::RewardedMediator::Show(answers.callback());
  scene.Step();
  EXPECT_TRUE(Shows("Advertisement"));
  EXPECT_TRUE(Shows("Reward in 5 s"));
  EXPECT_FALSE(SkipShown());
  // 175 frames since the show, about 2.92 s: 2.08 s are left, rounded up to 3, and Skip is not due
  // yet. 12 frames later, at about 3.12 s, 1.88 s are left, shown as 2, and Skip is there.
  scene.Run(2.9f);
  EXPECT_TRUE(Shows("Reward in 3 s"));
  EXPECT_FALSE(SkipShown());
  scene.Run(0.2f);
  EXPECT_TRUE(Shows("Reward in 2 s"));
  EXPECT_TRUE(SkipShown());
  scene.Run(2.0f);
  EXPECT_TRUE(Shows("Reward earned")) << "the video waits for the script to end it";
  scene.Ad(plat::VideoOutcome::Reward);
  scene.Ad(plat::VideoOutcome::Close);
  scene.Step();
  EXPECT_EQ(answers.got, std::vector<bool>{true});
  EXPECT_TRUE(Texts().empty());
}

TEST_F(Advert, SkipGivesTheRewardUp) {
  tr::RewardedMediator::Show(answers.callback());
  scene.Run(3.1f);
  ASSERT_TRUE(SkipShown());
  scene.engine.ui().queueGuiClick(AdvertScreen::kSkipId);
  scene.Step(3);
  // Giving up still answers the callback, exactly once, with false.
  EXPECT_EQ(answers.got, std::vector<bool>{false});
  EXPECT_TRUE(Texts().empty());
}

TEST_F(Advert, StaysInsideTheScreenInPortraitAndLandscape) {
  tr::RewardedMediator::Show(answers.callback());
  for (const plat::ScreenSize size :
       {plat::ScreenSize{390, 844}, plat::ScreenSize{844, 390}, plat::ScreenSize{2560, 1080}}) {
    scene.engine.screen() = size;
    // One video runs through all three sizes, 3.1 s in each. The first size is therefore checked
    // during the countdown, the other two at about 6.2 s and 9.3 s, after the 5 s are over, with
    // Skip still offered.
    scene.Run(3.1f);
    ASSERT_TRUE(SkipShown());
    for (const plat::DrawCommand& c : scene.engine.ui().immediate().drawList()) {
      EXPECT_GE(c.rect.x, 0) << size.width << " x " << size.height << ": " << c.text;
      EXPECT_GE(c.rect.y, 0) << size.width << " x " << size.height << ": " << c.text;
      EXPECT_LE(c.rect.x + c.rect.width, size.width) << size.width << " x " << size.height;
      EXPECT_LE(c.rect.y + c.rect.height, size.height) << size.width << " x " << size.height;
    }
  }
}

}  // namespace
