#pragma once
// An engine with the game's ad settings and the two simulated networks set up by the test, and
// the play screen that hosts the first network's result routine.

#include <gtest/gtest.h>

#include "ads/ad_settings.h"
#include "hud/play_gui_manager.h"
#include "platform/ads/ad_network_settings.h"
#include "platform/core/engine.h"

namespace ads_scene {

constexpr float kDt = 1.0f / 60;

class AdsScene {
 public:
  plat::Engine engine;
  tr::PlayGuiManager* host = nullptr;

  AdsScene() {
    engine.assets().add<tr::AdSettings>(
        tr::AdSettings::kAssetName,
        {tr::AdSettings::kAssetName, "ca-app-pub-1111222233334444/1000000001",
         "ca-app-pub-1111222233334444/1000000002", "ca-app-pub-1111222233334444/1000000003",
         "0123456789ABCDEF0123456789ABCDEF", "1234567"});
    Network(plat::FirstAdNetwork::kSettingsName, true);
    Network(plat::VideoAdNetwork::kSettingsName, true);
    host = engine.scene().createObject("PlayScreen").addComponent<tr::PlayGuiManager>();
  }

  // Sets a network's fill and load time; its videos wait for the test to end them.
  void Network(const char* name, bool fill, float latency = 0.5f) {
    engine.assets().add<plat::AdNetworkSettings>(name,
                                                 {name, fill, latency, plat::VideoEnd::Script, 5});
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i)
      engine.step(kDt);
  }
  void Run(float seconds) { Step(static_cast<int>(seconds / kDt + 0.5f)); }
  void Ad(plat::VideoOutcome outcome) {
    engine.ads().queueVideoOutcome(outcome);
    Step();
  }
};

// Records the answers a show's callback gets.
struct Answers {
  std::vector<bool> got;
  std::function<void(bool)> callback() {
    return [this](bool rewarded) { got.push_back(rewarded); };
  }
};

}  // namespace ads_scene
