#include "hud/play_gui_manager.h"

#include <iterator>
#include <string>
#include <utility>

#include "ads/rewarded_mediator.h"
#include "frontend/overlay_screen.h"
#include "frontend/scenes_manager.h"
#include "hud/gui_manager.h"
#include "items/item.h"
#include "meta/run_progress.h"
#include "platform/core/engine.h"
#include "player/controller.h"
#include "presentation/camera_follow.h"
#include "run/game_attribute.h"
#include "run/game_controller.h"
#include "run/game_data.h"
#include "run/whole_count.h"
#include "world/building.h"
#include "world/pattern_system.h"

namespace tr {

namespace {

bool isShown(const plat::PanelGroup& group) {
  return group.alpha == 1 && group.blocksRaycasts;
}

// The object whose activation shows or hides a save-me option: the button's parent.
plat::Object* optionOf(const plat::Handle<plat::Button>& button) {
  if (!button) return nullptr;
  plat::Object& object = button->object();
  return object.parent() ? object.parent() : &object;
}

void showOption(const plat::Handle<plat::Button>& button, bool shown) {
  if (plat::Object* option = optionOf(button)) option->setActive(shown);
}

bool runPartsExist() {
  return GameAttribute::gameAttribute && Controller::instace && Building::instance &&
         Item::instance && CameraFollow::instace && PatternSystem::Instance && GUIManager::instance;
}

}  // namespace

void PlayGuiManager::methods(plat::MethodTable<PlayGuiManager>& m) {
  m.add("ClickOnPauseButton", &PlayGuiManager::ClickOnPauseButton);
  m.add("ClickOnResumeGameButton", &PlayGuiManager::ClickOnResumeGameButton);
  m.add("ClickOnResideGameButton", &PlayGuiManager::ClickOnResideGameButton);
  m.add("ClickOnRestartButton", &PlayGuiManager::ClickOnRestartButton);
  m.add("ClickOnExitButton", &PlayGuiManager::ClickOnExitButton);
  m.add("ClickOnSettingsButton", &PlayGuiManager::ClickOnSettingsButton);
  m.add("ClickOnSaveMeButtonUsingCoin", &PlayGuiManager::ClickOnSaveMeButtonUsingCoin);
  m.add("ClickOnSaveMeButtonUsingWatchVideo", &PlayGuiManager::ClickOnSaveMeButtonUsingWatchVideo);
  m.add("ShowResult", &PlayGuiManager::ShowResult);
  m.add("DieEvent", &PlayGuiManager::DieEvent);
}

int PlayGuiManager::Score() {
  const GameAttribute* run = GameAttribute::gameAttribute.get();
  if (!run) return 0;
  return RunScore(run->distance, run->coin);
}

int PlayGuiManager::SaveMePrice() const {
  const GameAttribute* run = GameAttribute::gameAttribute.get();
  return kBasePrice + kPriceStep * (run ? run->revivalCount : 0);
}

void PlayGuiManager::onEnable() {
  HiddenAllGroup();
  StartRestart();
  instance = this;
}

void PlayGuiManager::onDisable() {
  // Leaving the game screen abandons an open save-me panel: its countdown must not end the run.
  CloseSaveMe();
}

void PlayGuiManager::update() {
  const PatternSystem* world = PatternSystem::Instance.get();
  const GameAttribute* run = GameAttribute::gameAttribute.get();
  if (!world || !world->loadingComplete || !run) return;
  if (goldText) goldText->text = std::to_string(WholeCount(run->coin));
  if (scoreText) scoreText->text = std::to_string(Score());
  EnableGroup(playGroup);
}

void PlayGuiManager::ClickOnPauseButton() {
  // The result has ended the run and leads on by itself: there is nothing to pause.
  if (resultShown) return;
  HiddenAllGroup();
  EnableGroup(playGroup);
  EnableGroup(pauseGroup);
  EnableBlackScreen(true);
  pauseOpen = true;
  HoldCountdown();
  GameAttribute* run = GameAttribute::gameAttribute.get();
  if (run && run->life > 0) run->Pause(true);
}

void PlayGuiManager::ClickOnResumeGameButton() {
  pauseOpen = false;
  HiddenAllGroup();
  if (saveMeOpen) {
    // Back to the save-me panel, whose countdown goes on with the time it had left.
    ShowSaveMePanel();
  } else {
    EnableGroup(playGroup);
    EnableBlackScreen(false);
  }
  HoldCountdown();
  if (GameAttribute* run = GameAttribute::gameAttribute.get()) run->Pause(false);
}

void PlayGuiManager::ClickOnResideGameButton() {
  CloseSaveMe();
  ShowResult();
}

void PlayGuiManager::ClickOnRestartButton() {
  // A countdown still running from a save-me panel must not end the fresh run.
  CloseSaveMe();
  HiddenAllGroup();
  StartRestart();
}

void PlayGuiManager::StartRestart() {
  resultShown = false;
  pauseOpen = false;
  EnableGroup(playGroup);
  EnableBlackScreen(false);
  // One waiting restart at a time, so that the run is reset once however often it is asked.
  stopRoutine("ResetGame");
  startRoutine(ResetGame(), "ResetGame");
}

void PlayGuiManager::ClickOnSettingsButton() {
  OverlayScreen::OpenNamed(kSettingsScreen);
}

void PlayGuiManager::ClickOnExitButton() {
  CloseSaveMe();
  if (CameraFollow* camera = CameraFollow::instace.get(); camera && camera->target) {
    plat::engine().scene().destroy(*camera->target);
    camera->target = nullptr;
  }
  if (ScenesManager* screens = ScenesManager::instance.get()) screens->Load(SceneEnum::Title);
}

void PlayGuiManager::ShowResult() {
  CloseSaveMe();
  pauseOpen = false;
  HiddenAllGroup();
  EnableGroup(resultGroup);
  EnableBlackScreen(true);
  // Once per death: the run's coins are banked and its score reported a single time, and the
  // panel keeps what it showed then (the new-best marker too).
  if (resultShown) return;
  resultShown = true;
  if (GameController* director = GameController::instace.get()) director->ResetGame();
  RunProgress::RunFinished();
  const int score = Score();
  if (resultScoreLabel) resultScoreLabel->text = std::to_string(score);
  if (const GameAttribute* run = GameAttribute::gameAttribute.get(); run && resultCoinLabel)
    resultCoinLabel->text = std::to_string(WholeCount(run->coin));
  const bool newBest = GameData::ReportNewScore(score);
  if (resultHighScore) resultHighScore->setActive(newBest);
}

plat::Routine PlayGuiManager::ResetGame() {
  while (!runPartsExist())
    co_await plat::nextFrame();
  GameAttribute::gameAttribute->Reset();
  co_await plat::nextFrame();
}

void PlayGuiManager::DieEvent() {
  ShowSaveMe();
}

void PlayGuiManager::ShowSaveMe() {
  // A run given up before the death call came stays ended: its coins are banked.
  if (resultShown) return;
  const GameAttribute* run = GameAttribute::gameAttribute.get();
  if (run && run->revivalCount >= kMaxRevivals) {
    ShowResult();
    return;
  }
  // Opened while the game is paused, the panel waits under the pause panel with its countdown
  // held; Resume brings it up.
  if (!pauseOpen) {
    HiddenAllGroup();
    ShowSaveMePanel();
  }

  const int price = SaveMePrice();
  const bool coinOption = price < GameData::LoadCoin();
  showOption(saveMeUsingGold, coinOption);
  if (coinOption && goldTextOfSaveMe) goldTextOfSaveMe->text = std::to_string(price) + " Coins";
  showOption(saveMeUsingWatchVideo, RewardedMediator::IsReady());
  if (!coinOption && !RewardedMediator::IsReady()) {
    ShowResult();
    return;
  }

  saveMeOpen = true;
  ++saveMeSerial;
  plat::Handle<PlayGuiManager> self(this);
  tween = plat::engine().timers().value(&object(), 1, 0, kCountdownSeconds, [self](float value) {
    if (self && self->savemeSlider) self->savemeSlider->value = value;
  });
  tween.setOnComplete([self] {
    if (self) self->ShowResult();
  });
  HoldCountdown();
}

void PlayGuiManager::Revival() {
  plat::log().info("Reviving");
  CloseSaveMe();
  pauseOpen = false;
  if (GameAttribute* run = GameAttribute::gameAttribute.get()) run->Revival();
  HiddenAllGroup();
  EnableGroup(playGroup);
  EnableBlackScreen(false);
}

void PlayGuiManager::ClickOnSaveMeButtonUsingCoin() {
  if (!saveMeOpen) return;
  GameData::ChangeCoin(-SaveMePrice());
  Revival();
}

void PlayGuiManager::ClickOnSaveMeButtonUsingWatchVideo() {
  if (!saveMeOpen || !RewardedMediator::IsReady()) return;
  // The countdown waits while the video is on screen; the answer counts only for this panel, so a
  // reward that comes after the result (or after a restart) revives nothing.
  videoOnScreen = true;
  HoldCountdown();
  plat::Handle<PlayGuiManager> self(this);
  const int serial = saveMeSerial;
  RewardedMediator::Show([self, serial](bool rewarded) {
    PlayGuiManager* manager = self.get();
    if (!manager || !manager->saveMeOpen || manager->saveMeSerial != serial) return;
    manager->videoOnScreen = false;
    manager->HoldCountdown();
    if (rewarded) manager->Revival();
  });
}

void PlayGuiManager::ShowSaveMePanel() {
  EnableGroup(savemeGroup);
  EnableBlackScreen(true);
}

void PlayGuiManager::HoldCountdown() {
  if (saveMeOpen) tween.setPaused(pauseOpen || videoOnScreen);
}

void PlayGuiManager::CloseSaveMe() {
  saveMeOpen = false;
  videoOnScreen = false;
  tween.clearOnComplete();
  tween.setPaused(false);
}

void PlayGuiManager::HiddenAllGroup() {
  SetGroupShown(playGroup, false);
  SetGroupShown(pauseGroup, false);
  SetGroupShown(resultGroup, false);
  SetGroupShown(savemeGroup, false);
}

void PlayGuiManager::EnableGroup(const plat::Handle<plat::PanelGroup>& group) {
  SetGroupShown(group, true);
}

void PlayGuiManager::EnableBlackScreen(bool enable) {
  SetGroupShown(blackScreen, enable);
}

void PlayGuiManager::SetGroupShown(const plat::Handle<plat::PanelGroup>& group, bool shown) {
  if (plat::PanelGroup* g = group.get()) {
    g->alpha = shown ? 1.0f : 0.0f;
    g->blocksRaycasts = shown;
  }
}

void PlayGuiManager::lateUpdate() {
  const std::pair<const char*, const plat::Handle<plat::PanelGroup>*> groups[] = {
      {"blackScreen", &blackScreen}, {"pauseGroup", &pauseGroup},   {"playGroup", &playGroup},
      {"resultGroup", &resultGroup}, {"savemeGroup", &savemeGroup},
  };
  for (size_t i = 0; i < std::size(groups); ++i) {
    const plat::PanelGroup* group = groups[i].second->get();
    if (!group) continue;
    const bool shown = isShown(*group);
    if (reported[i] && *reported[i] == shown) continue;
    reported[i] = shown;
    plat::engine().events().add(plat::FrameEvent::Kind::Panel, groups[i].first, shown);
  }
}

}  // namespace tr
