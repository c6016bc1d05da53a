#pragma once
// The title screen: on its first showing it starts the advertisements (banner and rewarded
// video) and shows the privacy notice until the player has accepted it; its buttons open the
// shop, start a run or the day's daily run, and open the privacy link.

#include <string>

#include "platform/core/component.h"
#include "platform/core/component_type.h"
#include "platform/core/handle.h"
#include "platform/core/object.h"

namespace tr {

class HomeController : public plat::Component {
 public:
  plat::Handle<plat::Object> privacyPolicy;  // the notice panel; none switches the notice off

  static constexpr const char* kPrivacyKey = "privacy_policy";

  void start() override;

  void ShopButtonClick();
  void PlayButtonClick();
  // Starts a run on today's daily road.
  void DailyButtonClick();
  // Opens `url` in the device's browser when it is an http or https address; anything else is
  // refused with a warning.
  void OpenPrivacyLink(const std::string& url);
  // Accepts the notice for good.
  void PrivacyPolicyContinue();

  static void methods(plat::MethodTable<HomeController>& m) {
    m.add("ShopButtonClick", &HomeController::ShopButtonClick);
    m.add("PlayButtonClick", &HomeController::PlayButtonClick);
    m.add("DailyButtonClick", &HomeController::DailyButtonClick);
    m.add("OpenPrivacyLink", &HomeController::OpenPrivacyLink);
    m.add("PrivacyPolicyContinue", &HomeController::PrivacyPolicyContinue);
  }

  template <class V>
  void fields(V& v) {
    v("privacyPolicy", privacyPolicy);
  }
};

}  // namespace tr
