#pragma once
// The run director: when the game screen is enabled it reads the chosen character, waits for the
// world to be built, creates the runner at the start point and gives it to the chase camera; from
// then on it counts the run's distance from its speed and raises the speed by a fixed step every
// stretch of road, up to a maximum. When the result is shown it ends the run and banks its coins.
// The loading overlay drawn while the world is built is part of the interface's work (onGui).

#include <vector>

#include "hud/cal_on_gui.h"
#include "platform/core/component.h"
#include "platform/core/component_type.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/ui/texture.h"
#include "presentation/camera_follow.h"
#include "world/pattern_system.h"

namespace tr {

class GameController : public plat::Component {
 public:
  plat::Handle<PatternSystem> patSysm;
  plat::Handle<CameraFollow> cameraFol;
  float speedAddEveryDistance = 300;
  float speedAdd = 0.5f;
  float speedMax = 20;
  int selectPlayer = 0;
  std::vector<plat::Handle<plat::Object>> playerPref;
  plat::Vec3 posStart{0};
  // Loading overlay settings and state.
  bool previewProgressBar = false;
  bool useShowPercent = false;
  const plat::Texture* textureProgressBar_Frame = nullptr;
  const plat::Texture* textureProgressBar_Color = nullptr;
  plat::Rect rect_progressbar;
  plat::Rect rect_percent_text;
  float percentCount = 0;
  float distanceCheck = 0;
  int countAddSpeed = 0;
  plat::Handle<CalOnGUI> calOnGUI;

  static inline plat::Handle<GameController> instace;

  template <class V>
  void fields(V& v) {
    v("patSysm", patSysm);
    v("cameraFol", cameraFol);
    v("speedAddEveryDistance", speedAddEveryDistance);
    v("speedAdd", speedAdd);
    v("speedMax", speedMax);
    v("selectPlayer", selectPlayer);
    v("playerPref", playerPref);
    v("posStart", posStart);
    v("previewProgressBar", previewProgressBar);
    v("useShowPercent", useShowPercent);
    v("textureProgressBar_Frame", textureProgressBar_Frame);
    v("textureProgressBar_Color", textureProgressBar_Color);
    v("rect_progressbar", rect_progressbar);
    v("rect_percent_text", rect_percent_text);
    v("percentCount", percentCount);
    v("distanceCheck", distanceCheck);
    v("countAddSpeed", countAddSpeed);
  }

  static void methods(plat::MethodTable<GameController>& m) {
    m.add("ResetGame", &GameController::ResetGame);
  }

  void onEnable() override;
  // The loading overlay (game_controller_overlay.cpp): the progress bar while the world is built,
  // and its authoring preview with a full bar.
  void onGui() override;
  void DrawPreview();

  plat::Routine WaitLoading();
  plat::Routine InitPlayer();
  plat::Routine UpdatePerDistance();
  void ResetGame();
  // The speed the ramp has reached for the road covered so far, from `starterSpeed`: what a
  // revival and the end of a sprint return to.
  float RampSpeed(float starterSpeed) const;

 private:
  bool WorldLoaded() const;
  // The template of the chosen character; character 0 (with a warning) when the stored choice
  // indexes no template.
  const plat::Object* ChosenTemplate();
  // One frame of the speed ramp, when the run advances.
  void AdvanceRamp();
};

}  // namespace tr
