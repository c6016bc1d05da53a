/*
 * Ties the interface's component types to the names they are registered under, in one call on the
 * registry passed in.
 */
#include "hud/hud_components.h"

#include "hud/action_btn.h"
#include "hud/alpha_text.h"
#include "hud/cal_on_gui.h"
#include "hud/gui_manager.h"
#include "hud/hit_flash.h"
#include "hud/hud_fps.h"
#include "hud/play_gui_manager.h"
#include "hud/point_selection.h"
#include "hud/run_hud.h"
#include "hud/set_fps.h"
#include "hud/stored_number_label.h"

namespace tr {

void registerHudComponents(plat::DataRegistry& registry) {
  // The name is a string apart from the C++ type, so renaming a class does not change it. A
  // further component needs its header included above and its own line here.
  registry.addComponent<CalOnGUI>("CalOnGUI");
  registry.addComponent<PlayGuiManager>("PlayGuiManager");
  registry.addComponent<GUIManager>("GUIManager");
  registry.addComponent<HUDFPS>("HUDFPS");
  registry.addComponent<AlphaText>("AlphaText");
  registry.addComponent<ActionBtn>("ActionBtn");
  registry.addComponent<SetFPS>("SetFPS");
  registry.addComponent<PointSelection>("PointSelection");
  registry.addComponent<StoredNumberLabel>("StoredNumberLabel");
  registry.addComponent<RunHud>("RunHud");
  registry.addComponent<HitFlash>("HitFlash");
}

}  // namespace tr
