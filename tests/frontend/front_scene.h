#pragma once
// A small front-end scene built in code: a world generator that only reports its progress, the
// ad accounts and a quick first ad network, a scene manager with one entry per screen (an object
// and a panel group each), and a helper component that switches screens from inside a frame, as
// the game's buttons do. Frames run through the real engine loop.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ads/ad_settings.h"
#include "frontend/scene.h"
#include "frontend/scene_enum.h"
#include "frontend/scenes_manager.h"
#include "platform/ads/ad_network_settings.h"
#include "platform/ads/first_ad_network.h"
#include "platform/core/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/panel_group.h"
#include "world/pattern_system.h"

namespace front_test {

constexpr float kDt = 1.0f / 60;

inline constexpr tr::SceneEnum kScreens[] = {tr::SceneEnum::Splash, tr::SceneEnum::Title,
                                             tr::SceneEnum::Shop, tr::SceneEnum::Game};

// Calls Load from its per-frame step, once per request: screens change inside a frame in the game.
class LoadOnUpdate : public plat::Component {
 public:
  std::vector<tr::SceneEnum> requests;
  void update() override {
    for (tr::SceneEnum scene : requests)
      tr::ScenesManager::instance->Load(scene);
    requests.clear();
  }
};

// Counts how often its object's components are enabled.
class EnableCounter : public plat::Component {
 public:
  int enables = 0;
  void onEnable() override { ++enables; }
};

class FrontScene {
 public:
  plat::Engine engine;
  tr::PatternSystem* world = nullptr;
  tr::ScenesManager* manager = nullptr;
  plat::Image* cover = nullptr;
  LoadOnUpdate* loader = nullptr;
  // The screens loaded since the scene was made, in order (from the frames' screen events).
  std::vector<std::string> screensLoaded;

  FrontScene() {
    engine.events().setRecording(true);
    engine.prefs().deleteAll();
    // The generator's object stays inactive: it builds nothing and only reports progress.
    plat::Object& generator = engine.scene().createObject("PatternSystem");
    generator.setActive(false);
    world = generator.addComponent<tr::PatternSystem>();
    tr::PatternSystem::Instance = world;
    UseQuickAds();
    plat::Object& managerObject = engine.scene().createObject("ScenesManager");
    manager = managerObject.addComponent<tr::ScenesManager>();
    loader = managerObject.addComponent<LoadOnUpdate>();
    cover = engine.scene().createObject("Cover").addComponent<plat::Image>();
    cover->color = plat::Color{1, 1, 1, 0};
    manager->loading = cover;
  }

  // Valid ad accounts, and a first network that fills every request after one frame; its banners
  // show themselves once loaded, or wait to be asked.
  void UseQuickAds(bool bannerShowsItself = true) {
    tr::AdSettings ads;
    ads.bannerAdUnitId = "ca-app-pub-1111222233334444/1000000001";
    ads.interstitialAdUnitId = "ca-app-pub-1111222233334444/1000000002";
    ads.rewardedAdUnitId = "ca-app-pub-1111222233334444/1000000003";
    ads.testDeviceId = "0123456789ABCDEF0123456789ABCDEF";
    ads.videoNetworkGameId = "1234567";
    engine.assets().add<tr::AdSettings>(tr::AdSettings::kAssetName, ads);
    plat::AdNetworkSettings network;
    network.loadLatency = kDt;
    network.bannerShowsItself = bannerShowsItself;
    engine.assets().add<plat::AdNetworkSettings>(plat::FirstAdNetwork::kSettingsName, network);
  }

  // Makes the preferences a file that outlasts this scene, as on a device between launches.
  void UsePreferencesFile(const std::filesystem::path& file) {
    engine.setPreferences(std::make_unique<plat::Preferences>(file));
  }

  // An entry for `screen` with a fresh object (inactive, as screen objects are authored) and a
  // fresh panel group; returns the entry's index.
  size_t AddScreen(tr::SceneEnum screen) {
    plat::Object& object = engine.scene().createObject(std::string(plat::enumName(screen)));
    object.setActive(false);
    plat::PanelGroup* panel = engine.scene()
                                  .createObject(std::string(plat::enumName(screen)) + "Panel")
                                  .addComponent<plat::PanelGroup>();
    manager->scenes.push_back({screen, {&object}, {panel}});
    return manager->scenes.size() - 1;
  }
  void AddEveryScreen() {
    for (tr::SceneEnum screen : kScreens)
      AddScreen(screen);
  }

  plat::Object& ObjectOf(size_t entry) { return *manager->scenes[entry].objs.front(); }
  plat::PanelGroup& PanelOf(size_t entry) { return *manager->scenes[entry].canvas.front(); }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      engine.step(kDt);
      for (const auto& e : engine.events().events())
        if (e.kind == plat::FrameEvent::Kind::Screen) screensLoaded.push_back(e.text);
    }
  }
  // Loads `screen` from inside the next frame.
  void LoadInFrame(tr::SceneEnum screen) {
    loader->requests.push_back(screen);
    Step();
  }
};

// A panel group's three switches as the manager writes them.
inline bool PanelShown(const plat::PanelGroup& p) {
  return p.alpha == 1 && p.interactable && p.blocksRaycasts;
}
inline bool PanelHidden(const plat::PanelGroup& p) {
  return p.alpha == 0 && !p.interactable && !p.blocksRaycasts;
}

// Whether some line of the log holds `part`.
inline bool LogHas(const plat::Log& log, std::string_view part) {
  for (const auto& line : log.lines())
    if (line.text.find(part) != std::string::npos) return true;
  return false;
}

inline bool SameColor(plat::Color a, plat::Color b) {
  constexpr float kClose = 1e-4f;
  return std::abs(a.r - b.r) < kClose && std::abs(a.g - b.g) < kClose &&
         std::abs(a.b - b.b) < kClose && std::abs(a.a - b.a) < kClose;
}

}  // namespace front_test
