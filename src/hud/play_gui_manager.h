#pragma once
// The game screen's panels: the play panel with the coin and score counters, the pause, result
// and save-me panels and a full-screen backdrop; the answers to their buttons; a fresh run
// whenever it is enabled; the end of a run; and the save-me flow after a death.

#include <optional>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/core/timers.h"
#include "platform/ui/button.h"
#include "platform/ui/panel_group.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_label.h"

namespace tr {

class PlayGuiManager : public plat::Component {
 public:
  plat::Handle<plat::TextLabel> goldText;
  plat::Handle<plat::TextLabel> scoreText;
  plat::Handle<plat::PanelGroup> blackScreen;
  plat::Handle<plat::PanelGroup> pauseGroup;
  plat::Handle<plat::PanelGroup> playGroup;
  plat::Handle<plat::PanelGroup> resultGroup;
  plat::Handle<plat::PanelGroup> savemeGroup;
  plat::Handle<plat::Button> saveMeUsingGold;
  plat::Handle<plat::TextLabel> goldTextOfSaveMe;
  plat::Handle<plat::Button> saveMeUsingWatchVideo;
  plat::Handle<plat::Slider> savemeSlider;
  plat::Handle<plat::TextLabel> resultScoreLabel;
  plat::Handle<plat::TextLabel> resultCoinLabel;
  plat::Handle<plat::Object> resultHighScore;

  static inline plat::Handle<PlayGuiManager> instance;

  // At most this many revivals per run; the coin price starts at the base and rises per revival.
  static constexpr int kMaxRevivals = 4;
  static constexpr int kBasePrice = 400;
  static constexpr int kPriceStep = 200;
  static constexpr float kCountdownSeconds = 3;
  static constexpr const char* kSettingsScreen = "Settings";

  void onEnable() override;
  void onDisable() override;
  void update() override;
  // Reports the panels whose shown state changed during the frame to the trace, by field name.
  void lateUpdate() override;

  // Panel buttons. Pause also answers the window's Escape and loss of focus; it does nothing while
  // the result is up and holds an open save-me countdown, which Resume takes up again.
  void ClickOnPauseButton();
  void ClickOnResumeGameButton();
  void ClickOnResideGameButton();
  void ClickOnRestartButton();
  void ClickOnExitButton();
  // Opens the settings over the pause panel.
  void ClickOnSettingsButton();
  // Ends the run and shows the result panel (once per death, however the panel is left).
  void ShowResult();
  // Waits until every part of the run exists, then resets the run once.
  plat::Routine ResetGame();
  // Called by the runner two seconds after its life reached zero.
  void DieEvent();

  // The save-me flow.
  void ShowSaveMe();
  void Revival();
  void ClickOnSaveMeButtonUsingCoin();
  void ClickOnSaveMeButtonUsingWatchVideo();

  // The coin price of the next revival.
  int SaveMePrice() const;
  // score = trunc(distance) + 10 x trunc(coin) of the current run.
  static int Score();

  static void methods(plat::MethodTable<PlayGuiManager>& m);

  template <class V>
  void fields(V& v) {
    v("goldText", goldText);
    v("scoreText", scoreText);
    v("blackScreen", blackScreen);
    v("pauseGroup", pauseGroup);
    v("playGroup", playGroup);
    v("resultGroup", resultGroup);
    v("savemeGroup", savemeGroup);
    v("saveMeUsingGold", saveMeUsingGold);
    v("goldTextOfSaveMe", goldTextOfSaveMe);
    v("saveMeUsingWatchVideo", saveMeUsingWatchVideo);
    v("savemeSlider", savemeSlider);
    v("resultScoreLabel", resultScoreLabel);
    v("resultCoinLabel", resultCoinLabel);
    v("resultHighScore", resultHighScore);
  }

 private:
  void HiddenAllGroup();
  void EnableGroup(const plat::Handle<plat::PanelGroup>& group);
  void EnableBlackScreen(bool enable);
  void SetGroupShown(const plat::Handle<plat::PanelGroup>& group, bool shown);
  void ShowSaveMePanel();
  // The save-me countdown stands still while the pause panel or a video is over the panel.
  void HoldCountdown();
  // Closes the open save-me panel's countdown without letting it end in the result.
  void CloseSaveMe();
  void StartRestart();

  plat::TimerRef tween;        // the last save-me countdown started
  bool saveMeOpen = false;     // a save-me panel is waiting for the player's choice
  bool videoOnScreen = false;  // that panel's video is being watched
  bool pauseOpen = false;      // the pause panel is up
  bool resultShown = false;    // this run's result is up: its coins are banked
  int saveMeSerial = 0;        // which save-me panel a video's answer belongs to
  // The shown states last reported to the trace: backdrop, pause, play, result, save-me.
  std::optional<bool> reported[5];
};

}  // namespace tr
