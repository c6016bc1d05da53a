/*
 * Carries out a screen change in one pass: Load starts the cover for the game, adjusts the
 * advertisements, reports the screen, then applies every entry and sets the fog. start publishes
 * the shared instance through which other components call Load.
 */
#include "frontend/scenes_manager.h"

#include "ads/google_admob.h"
#include "platform/core/engine.h"
#include "project/analytics.h"

namespace tr {

void ScenesManager::start() {
  instance = this;
  Load(startScreen);
}

void ScenesManager::Load(SceneEnum scene) {
  if (scene == SceneEnum::Game) Fade();
  ShowOrHideBanner(scene);
  if (scene == SceneEnum::Game && GoogleAdmob::interstitial) GoogleAdmob::ShowInterstitial();
  Report(scene);
  // Entries in list order: an object or panel listed twice ends as the later entry writes it.
  for (const Scene& entry : scenes)
    Apply(entry, entry.scene == scene);
  plat::engine().render().fog = scene != SceneEnum::Shop;
}

void ScenesManager::ShowOrHideBanner(SceneEnum scene) {
  plat::BannerView* banner = GoogleAdmob::bannerView.get();
  if (!banner) return;
  // Splash and None match neither test, so the banner stays as it was.
  if (scene == SceneEnum::Game || scene == SceneEnum::Shop) banner->Hide();
  if (scene == SceneEnum::Title) banner->Show();
}

void ScenesManager::Report(SceneEnum scene) {
  const char* name = plat::enumName(scene);
  Singleton<Analytics>::Instance()->LogScreen(name);
  plat::engine().events().add(plat::FrameEvent::Kind::Screen, name);
  lastLoaded = scene;
}

void ScenesManager::Apply(const Scene& entry, bool active) {
  for (const auto& object : entry.objs)
    if (object) object->setActive(active);
  for (const auto& group : entry.canvas) {
    if (!group) continue;
    // Alpha alone would only make the panel invisible; the other two flags stop it from taking
    // input.
    group->alpha = active ? 1.0f : 0.0f;
    group->interactable = active;
    group->blocksRaycasts = active;
  }
}

void ScenesManager::Fade() {
  if (!loading) return;
  loading->color = plat::Color{0, 0, 0, 1};
  // Both timers belong to the manager's object, so they end with it; the cover may go first.
  plat::Handle<plat::Image> cover = loading;
  // The callbacks run later, when the image or the object may be gone, so they capture handles and
  // test them again.
  plat::Handle<plat::Object> host = &object();
  plat::engine().timers().delayedCall(host.get(), kFadeDelay, [cover, host] {
    if (!cover || !host) return;
    // Starts after kFadeDelay, so the cover is clear about 0.1 + 0.1 = 0.2 seconds after Fade.
    plat::engine().timers().color(host.get(), cover->color, plat::Color{1, 1, 1, 0}, kFadeSeconds,
                                  [cover](plat::Color c) {
                                    if (cover) cover->color = c;
                                  });
  });
}

// This includes HomeController's privacy flag, so the notice shows again the next time that
// component starts.
void ScenesManager::ClearData() {
  plat::engine().prefs().deleteAll();
}

}  // namespace tr
