// The missions on the shipped screens: the title shows what is kept between runs, so a mission
// within one run reads 0 there; beside the pause panel the run's own progress counts; after the
// run the title reads 0 again for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/test_folder.h"
#include "platform/ui/panel_group.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_label.h"
#include "run/game_attribute.h"
#include "shipped_game.h"

namespace {

using front_test::ShippedGame;

// The shipped table's third mission: "Run 500 m in one run", paying 100.
constexpr const char* kDistanceOnTitle = "TitleMissions2Count";
constexpr const char* kDistanceInRun = "RunMissions2Count";

std::string CountText(int metres) {
  return std::to_string(std::min(metres, 500)) + " / 500, pays 100";
}

TEST(MissionList, TheRunsOwnProgressShowsBesideThePauseAndNotOnTheTitle) {
  testing_support::TestFolder folder("mission-list");
  ShippedGame game(folder / "prefs.json");
  auto text = [&](const char* name) {
    return game.Find(name).getComponent<plat::TextLabel>()->text;
  };
  ASSERT_TRUE(game.RunUntil("Title"));
  game.Step(60);
  game.Click("PrivacyContinueButton");
  EXPECT_EQ(text("TitleMissions2Text"), "Run 500 m in one run");
  EXPECT_EQ(text(kDistanceOnTitle), CountText(0));

  game.Click("PlayButton");
  const plat::PanelGroup* play = game.Find("PlayPanel").getComponent<plat::PanelGroup>();
  for (int f = 0; f < 1800 && play->alpha < 1; ++f)
    game.Step();
  game.Step(240);
  game.Click("PauseButton");
  const int metres = static_cast<int>(tr::GameAttribute::gameAttribute->distance);
  ASSERT_GT(metres, 0);
  EXPECT_EQ(text(kDistanceInRun), CountText(metres));
  EXPECT_EQ(game.Find("RunMissions2Bar").getComponent<plat::Slider>()->value,
            static_cast<float>(std::min(metres, 500)));

  game.Click("PauseExitButton");
  ASSERT_TRUE(game.RunUntil("Title"));
  game.Step(60);
  EXPECT_EQ(text(kDistanceOnTitle), CountText(0));
}

}  // namespace
