#pragma once
// The game scene of the run tests with the in-run interface on top: the shipped HUD objects
// (panels, buttons, the play screen and the legacy HUD) and the ad settings loaded from data/,
// plus a building, an item and the run director, so that every part the play screen waits for
// exists. Frames run through the real engine loop.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ads/google_admob.h"
#include "ads/rewarded_mediator.h"
#include "game_components.h"
#include "hud/gui_manager.h"
#include "hud/play_gui_manager.h"
#include "items/item.h"
#include "platform/data/data_loader.h"
#include "platform/test_folder.h"
#include "platform/ui/button.h"
#include "platform/ui/panel_group.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_label.h"
#include "run/game_controller.h"
#include "run/game_data.h"
#include "support/run_scene.h"
#include "world/building.h"

namespace hud_scene {

inline const std::filesystem::path kData = std::filesystem::path(TR_SOURCE_DIR) / "data";

// Loads the shipped HUD scene file and ad settings into `engine` (as templates and assets) and
// places a copy of the HUD in the live scene.
inline plat::Object& LoadHud(plat::Engine& engine) {
  testing_support::TestFolder folder("hud");
  std::filesystem::copy_file(kData / "scenes" / "game_hud.json", folder / "game_hud.json");
  std::filesystem::copy_file(kData / "ads.json", folder / "ads.json");
  std::ofstream(folder / "game.json")
      << R"({"start": "Hud", "scenes": {"Hud": "game_hud.json"}, "templates": [],
             "assets": ["ads.json"]})";
  plat::DataRegistry registry;
  plat::registerPlatformTypes(registry);
  registerGameComponents(registry);
  plat::loadGameData(engine, registry, folder.path());
  const plat::Object* hud = engine.templates().findByName("GameHud");
  EXPECT_NE(hud, nullptr);
  return engine.scene().instantiate(*hud);
}

inline bool Shown(const plat::Handle<plat::PanelGroup>& group) {
  return group && group->alpha == 1 && group->blocksRaycasts;
}

class HudScene : public run_scene::RunScene {
 public:
  plat::Object* hudObject = nullptr;
  tr::PlayGuiManager* play = nullptr;
  tr::GUIManager* hud = nullptr;
  tr::GameController* director = nullptr;

  // `parts` = false leaves out the building, item and director (the restart-routine tests add
  // them one by one).
  explicit HudScene(bool parts = true) : RunScene(true) {
    engine.prefs().deleteAll();
    if (parts) AddParts();
    hudObject = &LoadHud(engine);
    play = hudObject->getComponent<tr::PlayGuiManager>();
    hud = hudObject->getComponent<tr::GUIManager>();
    tr::RewardedMediator::Init();
  }

  void AddParts() {
    engine.scene().createObject("Building").addComponent<tr::Building>();
    engine.scene().createObject("Item").addComponent<tr::Item>();
    director = engine.scene().createObject("GameController").addComponent<tr::GameController>();
  }

  // Lets the play screen's restart routine reset the run and the runner land.
  void Begin() { Step(10); }

  // Seconds of frames.
  void Run(float seconds) { Step(static_cast<int>(seconds / run_scene::kDt + 0.5f)); }

  // The runner loses its life and the play screen's death call comes two seconds later.
  void Die() {
    run->life = 0;
    Run(2.1f);
  }

  // Lets the first ad network's rewarded video finish loading.
  void LoadVideo() { Run(1.2f); }

  void Click(const std::string& objectName) {
    engine.ui().queueClick(objectName);
    Step();
  }
  void Ad(plat::VideoOutcome outcome) {
    engine.ads().queueVideoOutcome(outcome);
    Step();
  }

  bool OptionShown(const plat::Handle<plat::Button>& button) const {
    return button && button->object().parent()->activeSelf();
  }
  int Panel(const std::string& field, bool shown) const {
    int n = 0;
    for (const auto& e : events)
      if (e.kind == plat::FrameEvent::Kind::Panel && e.text == field && e.shown == shown) ++n;
    return n;
  }
  int Logged(const std::string& line) {
    int n = 0;
    for (const auto& l : engine.log().lines())
      if (l.text == line) ++n;
    return n;
  }
};

}  // namespace hud_scene
