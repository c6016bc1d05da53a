/*
 * Drives the texture HUD from its element lists. Until the world has loaded, update only blanks
 * the counters; afterwards it places elements anew each frame, so they follow a screen resize, and
 * takes texts and visibility from the run and the runner. A button is placed, shown or hidden,
 * hit-tested and then acted on, in that order. The placing methods use calOnGUI unchecked, so
 * start or Preview has to come before them.
 */
#include "hud/gui_manager.h"

#include <cmath>
#include <string>

#include "hud/gui_calculate.h"
#include "hud/power_up_timer.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "player/controller.h"
#include "run/game_attribute.h"
#include "run/whole_count.h"
#include "world/pattern_system.h"

namespace tr {

namespace {

void show(const plat::Handle<plat::ScreenTexture>& element, bool shown) {
  if (element) element->setEnabled(shown);
}

void show(const plat::Handle<plat::ScreenText>& element, bool shown) {
  if (element) element->setEnabled(shown);
}

// A missing pattern system counts as not loaded.
bool worldLoaded() {
  const PatternSystem* world = PatternSystem::Instance.get();
  return world && world->loadingComplete;
}

}  // namespace

void GUIManager::start() {
  FindCalculator();
  instance = this;
}

void GUIManager::FindCalculator() {
  calOnGUI = object().getComponent<CalOnGUI>();
  // The calculator keeps no state, so a HUD configured without one gets its own.
  if (!calOnGUI) calOnGUI = object().addComponent<CalOnGUI>();
}

void GUIManager::update() {
  if (!worldLoaded()) {
    // Only the text is cleared; the enabled state of all elements stays as it was.
    for (auto& text : guiTextArr)
      if (text) text->text.clear();
    return;
  }
  UpdateCounters();
  for (size_t i = 0; i < scoreSet.size(); ++i) {
    show(scoreSet[i].guiTexture, true);
    ShowGUIScore(static_cast<int>(i));
  }
  UpdateItemTimers();
  UpdateButtons();
}

void GUIManager::UpdateCounters() {
  const GameAttribute* run = GameAttribute::gameAttribute.get();
  for (size_t i = 0; i < guiTextArr.size(); ++i) {
    plat::ScreenText* text = guiTextArr[i].get();
    if (!text) continue;
    // A counter without a layout at its index stays hidden.
    if (i >= positionSet.size()) {
      text->setEnabled(false);
      continue;
    }
    const RectGroup& g = positionSet[i];
    text->setEnabled(true);
    // Only the corner of this rectangle is used: it lies half the scaled layout size left of and
    // above the mapped point.
    const plat::Rect r =
        GUI_Calculate::RectWithScrren_WidthAndHeight_Sizeheight({g.x, g.y}, {g.sizeX, g.sizeY});
    text->pixelOffset = {r.x, r.y};
    // sizeX doubles as the font size and loses its fraction first: 4.8 counts as 4, which gives 40
    // on a 2048 pixel wide screen.
    text->fontSize = GUI_Calculate::FontSize(static_cast<int>(g.sizeX));
    // Without a run the counter is still placed and shown, with its text unchanged.
    if (!run) continue;
    if (g.name == "Distance") text->text = std::to_string(WholeCount(run->distance));
    if (g.name == "Coin") text->text = std::to_string(WholeCount(run->coin));
  }
}

void GUIManager::UpdateItemTimers() {
  const Controller* runner = Controller::instace.get();
  if (!runner) return;
  for (size_t i = 0; i < itemStateSet.size(); ++i) {
    GroupGUITexture& e = itemStateSet[i];
    const float* time = PowerUpTimer(*runner, e.itemType);
    // An entry whose type yields no timer keeps its present visibility.
    if (!time) continue;
    const bool running = *time > 0;
    show(e.guiTexture, running);
    show(e.guiText, running);
    if (running) ShowGUI(static_cast<int>(i), *time);
  }
}

void GUIManager::UpdateButtons() {
  const plat::Input& input = plat::engine().input();
  const plat::Vec2 pointer = input.pointerPosition();
  for (size_t i = 0; i < menuButtonSet.size(); ++i) {
    const int index = static_cast<int>(i);
    ShowGUIButton(index);
    // Visibility is settled just before the action below checks it. An action that changes the run
    // is seen by later entries in this same pass, by earlier ones in the next frame.
    CheckTypeButtonActive(index);
    GroupGUIButton& b = menuButtonSet[i];
    plat::ScreenTexture* element = b.guiTexture.get();
    if (!element) continue;
    if (!element->hitTest(pointer)) {
      element->texture = b.buttonNormal;
      continue;
    }
    if (input.pointerDown()) element->texture = b.buttonActive;
    // The action fires on release; a press only swaps the texture.
    if (input.pointerUp()) {
      element->texture = b.buttonNormal;
      CheckTypeButtonAction(index);
    }
  }
}

// Once the world is loaded, the next update works out visibility again from the run and the
// timers, so this hiding lasts only until then, while showSumGUI stays cleared.
void GUIManager::Reset() {
  for (auto& b : menuButtonSet)
    show(b.guiTexture, false);
  for (auto& e : itemStateSet) {
    show(e.guiTexture, false);
    show(e.guiText, false);
  }
  showSumGUI = false;
}

void GUIManager::ShowGUI(int i, float time) {
  // An index outside the list, negative ones included, makes at() throw std::out_of_range.
  GroupGUITexture& e = itemStateSet.at(static_cast<size_t>(i));
  plat::ScreenTexture* icon = e.guiTexture.get();
  if (!icon) return;
  icon->pixelInset = calOnGUI->SetGUI(e.x, e.y, e.sizeX, e.sizeY);
  plat::ScreenText* text = e.guiText.get();
  if (!text) return;
  text->materialColor = e.colorText;
  const plat::Rect square = calOnGUI->SetGUI(e.x, e.y, e.sizeX);
  const plat::Rect& q = icon->pixelInset;
  // Both halves lead to the icon's mapped centre. With both factors 0.5 and a 64 x 64 icon at
  // (200, 100), the square starts at x 84 and is 32 wide, the icon starts at y 34, and the offset
  // is (100, 50).
  text->pixelOffset = {square.x + square.width / 2, q.y + q.height / 2};
  // Rounded to the nearest second, halves upwards: 2.5 reads "3s", and a timer with 0.4 left still
  // shows, as "0s".
  text->text = std::to_string(static_cast<long long>(std::round(time))) + "s";
}

void GUIManager::ShowGUIButton(int i) {
  GroupGUIButton& b = menuButtonSet.at(static_cast<size_t>(i));
  if (b.guiTexture) b.guiTexture->pixelInset = calOnGUI->SetGUI(b.x, b.y, b.sizeX, b.sizeY);
}

void GUIManager::ShowGUIScore(int i) {
  GroupGUIScore& s = scoreSet.at(static_cast<size_t>(i));
  if (s.guiTexture) s.guiTexture->pixelInset = calOnGUI->SetGUI(s.x, s.y, s.sizeX, s.sizeY);
}

void GUIManager::CheckTypeButtonActive(int i) {
  GroupGUIButton& b = menuButtonSet.at(static_cast<size_t>(i));
  const GameAttribute* run = GameAttribute::gameAttribute.get();
  if (!b.guiTexture || !run) return;
  bool shown = false;
  switch (b.buttonType) {
    case ButtonType::pause:
      shown = !run->pause;
      break;
    case ButtonType::resume:
    case ButtonType::exit:
    case ButtonType::restart:
      shown = run->pause;
      break;
    case ButtonType::sumRestart:
    case ButtonType::sumExit:
      // Both conditions are needed: a run out of life shows these buttons only once showSumGUI has
      // been set.
      shown = run->life <= 0 && showSumGUI;
      break;
  }
  b.guiTexture->setEnabled(shown);
}

void GUIManager::CheckTypeButtonAction(int i) {
  GroupGUIButton& b = menuButtonSet.at(static_cast<size_t>(i));
  GameAttribute* run = GameAttribute::gameAttribute.get();
  // A hidden button must not act, even with the pointer over its place.
  if (!b.guiTexture || !b.guiTexture->enabled() || !run) return;
  switch (b.buttonType) {
    case ButtonType::pause:
      // The pause button shows whenever the run is not paused, so it can be clicked with no life
      // left; that click does nothing.
      if (run->life > 0) run->pause = true;
      break;
    case ButtonType::resume:
      run->pause = false;
      break;
    case ButtonType::exit:
    case ButtonType::sumExit:
      plat::engine().loadScene("TitleScene");
      break;
    case ButtonType::restart:
    case ButtonType::sumRestart:
      run->Reset();
      break;
  }
}

void GUIManager::Preview() {
  // Preview may be called before start has fetched the calculator.
  if (!calOnGUI) FindCalculator();
  for (size_t i = 0; i < itemStateSet.size(); ++i) {
    show(itemStateSet[i].guiTexture, isPreview);
    show(itemStateSet[i].guiText, isPreview);
    // One second is a sample value, so the timer reads "1s".
    if (isPreview) ShowGUI(static_cast<int>(i), 1);
  }
  for (size_t i = 0; i < menuButtonSet.size(); ++i) {
    show(menuButtonSet[i].guiTexture, isPreview);
    if (isPreview) ShowGUIButton(static_cast<int>(i));
  }
  for (size_t i = 0; i < scoreSet.size(); ++i) {
    show(scoreSet[i].guiTexture, isPreview);
    if (isPreview) ShowGUIScore(static_cast<int>(i));
  }
}

}  // namespace tr
