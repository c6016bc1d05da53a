#include "frontend/shop_character.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "frontend/chosen_character.h"
#include "frontend/scenes_manager.h"
#include "platform/core/engine.h"
#include "platform/ui/immediate_gui.h"
#include "run/game_data.h"

namespace tr {

namespace {

// The shop keeps one scale on any screen: the elements hold on to the edges and corners their
// anchors name, so that nothing is stretched or pushed off a narrow screen.
plat::ScreenLayout Layout() {
  return plat::ScreenLayout({2048, 1024}, plat::engine().screen());
}

plat::Rect ToScreen(const plat::Rect& layout, const plat::Anchor& anchor) {
  const plat::Rect corner{layout.x - layout.width / 2, layout.y - layout.height / 2, layout.width,
                          layout.height};
  return Layout().place(corner, anchor);
}

}  // namespace

void ShopCharacter::onEnable() {
  SetStyle();
  coin = GameData::LoadCoin();
  selecCorrect = LoadChosenCharacter(static_cast<int>(players.size()));
  LayOutCharacters();
  startRoutine(WaitInput(), "WaitInput");
}

void ShopCharacter::LayOutCharacters() {
  const plat::Vec3 focus = object().position();
  const bool firstEnabling = point.empty();
  for (int i = 0; i < static_cast<int>(players.size()); ++i) {
    CharacterData& character = players[i];
    const float offset = factorSpace * static_cast<float>(i);
    if (character.player) character.player->setLocalPosition(plat::Vec3(offset, 0, 0));
    // Later enablings keep the points: by then the node stands on one of them.
    if (firstEnabling) point.push_back(plat::Vec3(focus.x - offset, focus.y, focus.z));
    character.isUnLock = i == 0 || ReadUnlockKey(i);
  }
}

bool ShopCharacter::ReadUnlockKey(int index) {
  const std::string text = plat::engine().prefs().getString(GameData::PlayerKey(index), "");
  plat::engine().log().info(text);
  // Empty text is locked; any text but "True" (a flag the game never writes) too.
  return !text.empty() && GameData::ParsePlayerFlag(text);
}

void ShopCharacter::SetStyle() {
  const std::pair<const Button*, plat::GuiStyle*> looks[] = {
      {&btnBuy, &guiStyleBtnBuy},
      {&btnSelect, &guiStyleBtnSelect},
      {&btnBack, &guiStyleBtnBack},
      {&btnOnSelect, &guiStyleBtnOnSelect},
      {&btnArrowLeft, &guiStyleBtnArrowLeft},
      {&btnArrowRight, &guiStyleBtnArrowRight},
  };
  for (auto [button, style] : looks) {
    style->normalBackground = button->normal;
    style->activeBackground = button->active;
  }
}

void ShopCharacter::ResetData() {
  for (int i = 0; i < static_cast<int>(players.size()); ++i)
    plat::engine().prefs().setString(GameData::PlayerKey(i), "False");
}

void ShopCharacter::UnlockPlayer(int idx) {
  if (idx < 0 || idx > LastIndex()) return;
  players[idx].isUnLock = true;
  const std::string key = GameData::PlayerKey(idx);
  plat::engine().prefs().setString(key, "True");
  plat::engine().log().info("Buy : " + std::to_string(idx) + " : " +
                            plat::engine().prefs().getString(key, ""));
  selecCorrect = indexSelect;
  SaveChosenCharacter(indexSelect);
}

plat::Routine ShopCharacter::WaitInput() {
  const plat::Input& input = plat::engine().input();
  while (true) {
    const bool inputCame = input.pointerDown();
    if (inputCame) getMousePos = plat::Vec3(input.pointerPosition(), 0);
    co_await plat::nextFrame();
    if (inputCame) break;
  }
  startRoutine(SelectDirection(), "SelectDirection");
}

plat::Routine ShopCharacter::SelectDirection() {
  const plat::Input& input = plat::engine().input();
  while (true) {
    bool inputCame = false;
    const float dx = input.pointerPosition().x - getMousePos.x;
    if (dx < -kSwipePixels) {
      indexSelect = std::max(0, std::min(indexSelect + 1, LastIndex()));
      inputCame = true;
    } else if (dx > kSwipePixels) {
      indexSelect = std::max(indexSelect - 1, 0);
      inputCame = true;
    }
    // Released, also when the release came in the frame of the press, before this step looked.
    if (input.pointerUp() || !input.pointerHeld()) inputCame = true;
    co_await plat::nextFrame();
    if (inputCame) break;
  }
  startRoutine(MoveToPoint(), "MoveToPoint");
}

plat::Routine ShopCharacter::MoveToPoint() {
  while (indexSelect < static_cast<int>(point.size())) {
    // Read every frame, so that an arrow press during the glide retargets it.
    const plat::Vec3 target = point[indexSelect];
    const plat::Vec3 position = object().position();
    if (plat::distance(position, target) <= kArrivedDistance) {
      object().setPosition(target);
      break;
    }
    const float t = plat::clamp01(plat::engine().time().deltaTime() * kGlideRate);
    object().setPosition(plat::lerp(position, target, t));
    co_await plat::nextFrame();
  }
  startRoutine(WaitInput(), "WaitInput");
}

void ShopCharacter::onGui() {
  if (players.empty()) return;
  SetStyle();
  ShowLabel(guiLabelCoinCurrent, std::to_string(coin));
  ShowLabel(guiLabelName, Displayed().isUnLock ? Displayed().name : Displayed().name + " (locked)");
  DrawIcon(iconCoinCurrent);
  if (!Displayed().isUnLock) DrawLocked();
  // Tested again: a character bought in this pass shows its unlocked buttons at once.
  if (Displayed().isUnLock) DrawUnlocked();
  DrawArrowsAndBack();
  DrawPurchaseBurst();
}

void ShopCharacter::DrawLocked() {
  if (plat::ScreenText* price = guiLabelPrice.guiText.get()) price->setEnabled(true);
  DrawIcon(iconCoinBuy);
  ShowLabel(guiLabelPrice, std::to_string(Displayed().price));
  if (DrawButton(btnBuy, guiStyleBtnBuy, "btnBuy", coin >= Displayed().price)) Buy();
}

void ShopCharacter::Buy() {
  const int price = Displayed().price;
  if (coin >= price) {
    coin -= price;
    GameData::SaveCoin(coin);
    UnlockPlayer(indexSelect);
    purchasedAt = plat::engine().time().time();
    if (sfxPurchase) plat::engine().audio().playClipAtPoint(sfxPurchase, object().position(), 1);
  }
  ClickSound();
}

void ShopCharacter::DrawPurchaseBurst() const {
  const float age = static_cast<float>(plat::engine().time().time() - purchasedAt);
  if (purchasedAt < 0 || age >= kBurstSeconds || !iconCoinBuy.normal) return;
  // The coins fly out from the middle of the screen, where the bought character stands, fast at
  // first and slowing, shrinking as they go.
  const plat::ScreenSize screen = plat::engine().screen();
  const float side = static_cast<float>(std::min(screen.width, screen.height));
  const float t = age / kBurstSeconds;
  const float reach = side * 0.32f * (1 - (1 - t) * (1 - t));
  const float size = side * 0.07f * (1 - 0.6f * t);
  const plat::Vec2 centre(screen.width * 0.5f, screen.height * 0.5f);
  for (int i = 0; i < kBurstCoins; ++i) {
    const float angle = 6.2831853f * (static_cast<float>(i) + 0.5f * t) / kBurstCoins;
    const plat::Vec2 at = centre + reach * plat::Vec2(std::cos(angle), std::sin(angle));
    plat::gui::drawTexture({at.x - size / 2, at.y - size / 2, size, size}, iconCoinBuy.normal);
  }
}

void ShopCharacter::DrawUnlocked() {
  if (plat::ScreenText* price = guiLabelPrice.guiText.get()) price->setEnabled(false);
  if (indexSelect == selecCorrect) {
    // The marker of the chosen character: a click on it does nothing.
    DrawButton(btnOnSelect, guiStyleBtnOnSelect, "btnOnSelect");
  } else if (DrawButton(btnSelect, guiStyleBtnSelect, "btnSelect")) {
    selecCorrect = indexSelect;
    SaveChosenCharacter(indexSelect);
    ClickSound();
  }
}

void ShopCharacter::DrawArrowsAndBack() {
  if (DrawButton(btnArrowLeft, guiStyleBtnArrowLeft, "btnArrowLeft")) {
    indexSelect = std::min(indexSelect + 1, LastIndex());
    GlideToDisplayed();
    ClickSound();
  }
  if (DrawButton(btnArrowRight, guiStyleBtnArrowRight, "btnArrowRight")) {
    indexSelect = std::max(indexSelect - 1, 0);
    GlideToDisplayed();
    ClickSound();
  }
  if (DrawButton(btnBack, guiStyleBtnBack, "btnBack")) Back();
}

void ShopCharacter::GlideToDisplayed() {
  // A press being tracked leads on to the glide by itself and a glide follows the index; a
  // carousel still waiting for a press (a tap that came and went within one frame, or a click
  // with no pointer) glides from here.
  if (runningRoutines("WaitInput") == 0) return;
  stopRoutine("WaitInput");
  startRoutine(MoveToPoint(), "MoveToPoint");
}

void ShopCharacter::Back() {
  SaveChosenCharacter(selecCorrect);
  if (ScenesManager::instance) ScenesManager::instance->Load(SceneEnum::Title);
  ClickSound();
}

bool ShopCharacter::DrawButton(const Button& button, const plat::GuiStyle& style, const char* id,
                               bool enabled) const {
  return plat::gui::button(ToScreen(button.rect, button.anchor), "", style, id, enabled);
}

void ShopCharacter::DrawIcon(const Button& icon) const {
  plat::gui::drawTexture(ToScreen(icon.rect, icon.anchor), icon.normal);
}

void ShopCharacter::ShowLabel(Label& label, const std::string& text) {
  plat::ScreenText* element = label.guiText.get();
  if (!element) return;
  element->text = text;
  const plat::Rect placed = ToScreen(label.rect, label.anchor);
  element->pixelOffset = plat::Vec2(placed.x, placed.y);
  element->fontSize = Layout().fontSize(10.0f * static_cast<float>(label.fontSize));
}

void ShopCharacter::ClickSound() const {
  if (sfxButton) plat::engine().audio().playClipAtPoint(sfxButton, object().position(), 1);
}

}  // namespace tr
