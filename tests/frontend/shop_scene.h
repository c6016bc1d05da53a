#pragma once
// The shop screen of the front-end scene: four characters priced 0, 100, 250 and 500 coins, five
// world units apart, under a shop node at x = 2; the two numbers as screen-space text elements;
// a picture for every button and icon; a click sound. The screen is the reference screen
// (2048 x 1024), so layout units are pixels. The buttons sit in the top band of the screen, away
// from where the drags below happen.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "front_scene.h"
#include "frontend/shop_character.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/ui/screen_text.h"
#include "platform/ui/texture.h"

namespace front_test {

constexpr size_t kShopEntry = 2, kTitleEntry = 1;
constexpr int kPrices[] = {0, 100, 250, 500};
constexpr float kShopX = 2;
constexpr float kSpace = 5;
// Where drags start, in input pixels (y up): below every button.
constexpr plat::Vec2 kDragStart{1000, 300};

class ShopScene : public FrontScene {
 public:
  tr::ShopCharacter* shop = nullptr;
  plat::Object* node = nullptr;
  std::vector<plat::Object*> models;
  plat::ScreenText* coinText = nullptr;
  plat::ScreenText* priceText = nullptr;
  plat::AudioClip click;
  plat::AudioClip chime;
  std::array<plat::Texture, 16> textures;

  ShopScene() {
    engine.screen() = {2048, 1024};
    AddEveryScreen();
    node = &ObjectOf(kShopEntry);
    node->setPosition(plat::Vec3(kShopX, 1, -60));
    shop = node->addComponent<tr::ShopCharacter>();
    shop->factorSpace = kSpace;
    for (int i = 0; i < 4; ++i) {
      models.push_back(&engine.scene().createObject("Model" + std::to_string(i), node));
      shop->players.push_back({"Character" + std::to_string(i), models.back(), kPrices[i], false});
    }
    coinText = engine.scene().createObject("CoinText", node).addComponent<plat::ScreenText>();
    priceText = engine.scene().createObject("PriceText", node).addComponent<plat::ScreenText>();
    shop->guiLabelCoinCurrent.guiText = coinText;
    shop->guiLabelCoinCurrent.fontSize = 3;
    shop->guiLabelCoinCurrent.rect = {300, 80, 200, 60};
    shop->guiLabelCoinCurrent.anchor.at = {0, 0};  // held at the top-left corner
    shop->guiLabelPrice.guiText = priceText;
    shop->guiLabelPrice.fontSize = 4;
    shop->guiLabelPrice.rect = {1100, 200, 160, 60};
    tr::Button* elements[] = {&shop->btnBuy,      &shop->btnSelect,      &shop->btnOnSelect,
                              &shop->btnBack,     &shop->btnArrowLeft,   &shop->btnArrowRight,
                              &shop->iconCoinBuy, &shop->iconCoinCurrent};
    for (size_t i = 0; i < std::size(elements); ++i) {
      textures[2 * i].name = "normal" + std::to_string(i);
      textures[2 * i + 1].name = "active" + std::to_string(i);
      elements[i]->normal = &textures[2 * i];
      elements[i]->active = &textures[2 * i + 1];
      elements[i]->rect = {150.0f + 220.0f * static_cast<float>(i), 100, 200, 100};
    }
    click.name = "Click";
    shop->sfxButton = &click;
    chime.name = "GetItem";
    shop->sfxPurchase = &chime;
    Step();
  }

  // Opens the shop and lets it draw its first pass (it draws from the frame after its enabling).
  void OpenShop() {
    LoadInFrame(tr::SceneEnum::Shop);
    Step();
  }
  // A script's click on the immediate-mode button `id`, answered in the next frame's pass.
  void Press(const std::string& id) {
    engine.ui().queueGuiClick(id);
    Step();
  }
  // The ids of the buttons drawn in the last pass.
  std::vector<std::string> Ids() { return engine.ui().immediate().buttonIds(); }
  // The draw command of the last pass's Buy button, or none.
  const plat::DrawCommand* BuyButton() {
    const std::vector<std::string>& ids = Ids();
    auto it = std::find(ids.begin(), ids.end(), "btnBuy");
    if (it == ids.end()) return nullptr;
    auto nth = it - ids.begin();
    for (const plat::DrawCommand& c : engine.ui().immediate().drawList())
      if (c.button && nth-- == 0) return &c;
    return nullptr;
  }
  // How often the last pass drew `picture`.
  int Drawn(const plat::Texture* picture) {
    int n = 0;
    for (const plat::DrawCommand& c : engine.ui().immediate().drawList())
      n += c.kind == plat::DrawCommand::Kind::Texture && c.texture == picture;
    return n;
  }
  // One-shot sounds played: the shop's click, or any clip at all.
  int Clicks() { return OneShots(&click); }
  int OneShots(const plat::AudioClip* only = nullptr) {
    int n = 0;
    for (const auto& call :
         static_cast<plat::RecordingAudioBackend&>(engine.audio().backend()).calls())
      n += call.kind == plat::AudioCall::Kind::OneShot && (!only || call.clip == only);
    return n;
  }
  // A press, a move by `dx` pixels in the next frame, a release in the one after, then time for
  // the glide.
  void Drag(float dx) {
    engine.input().pressPointer(kDragStart);
    Step();
    engine.input().movePointer({kDragStart.x + dx, kDragStart.y});
    Step();
    engine.input().releasePointer({kDragStart.x + dx, kDragStart.y});
    Step();
    Glide();
  }
  void Glide() { Step(120); }
  // Shows character `index` with the arrows and lets the row glide there.
  void Browse(int index) {
    while (shop->IndexSelect() < index)
      Press("btnArrowLeft");
    while (shop->IndexSelect() > index)
      Press("btnArrowRight");
    Glide();
  }
};

inline const std::vector<std::string> kLockedIds = {"btnBuy", "btnArrowLeft", "btnArrowRight",
                                                    "btnBack"};
inline const std::vector<std::string> kChosenIds = {"btnOnSelect", "btnArrowLeft", "btnArrowRight",
                                                    "btnBack"};
inline const std::vector<std::string> kSelectableIds = {"btnSelect", "btnArrowLeft",
                                                        "btnArrowRight", "btnBack"};

}  // namespace front_test
