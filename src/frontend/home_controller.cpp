/*
 * Handles the title screen's buttons and its first showing. Screen changes go through
 * ScenesManager::instance and are dropped while it is unset. The stored privacy flag links start,
 * which reads it, to PrivacyPolicyContinue, which sets it.
 */
#include "frontend/home_controller.h"

#include "ads/google_admob.h"
#include "ads/rewarded_mediator.h"
#include "frontend/scenes_manager.h"
#include "meta/daily_run.h"
#include "platform/core/engine.h"
#include "platform/support/url.h"

namespace tr {

void HomeController::start() {
  GoogleAdmob::RequestBanner();
  RewardedMediator::Init();
  // ScenesManager skips a banner that does not exist yet, so it is shown here, after the request.
  if (GoogleAdmob::bannerView) GoogleAdmob::bannerView->Show();
  if (privacyPolicy) privacyPolicy->setActive(plat::engine().prefs().getInt(kPrivacyKey, 0) == 0);
}

void HomeController::ShopButtonClick() {
  if (ScenesManager::instance) ScenesManager::instance->Load(SceneEnum::Shop);
}

void HomeController::PlayButtonClick() {
  if (ScenesManager::instance) ScenesManager::instance->Load(SceneEnum::Game);
}

void HomeController::DailyButtonClick() {
  // Requested before Load activates the game's objects.
  DailyRun::RequestToday();
  PlayButtonClick();
}

void HomeController::OpenPrivacyLink(const std::string& url) {
  plat::openWebUrl(plat::engine().urls(), url);
}

void HomeController::PrivacyPolicyContinue() {
  if (!privacyPolicy) return;
  plat::engine().prefs().setInt(kPrivacyKey, 1);
  plat::engine().prefs().flush();
  privacyPolicy->setActive(false);
}

}  // namespace tr
