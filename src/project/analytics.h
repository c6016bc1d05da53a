/*
 * Provides a reporting component whose calls accept their arguments and discard them, so callers
 * need no check for a tracker. Singleton supplies the shared instance, and `fields` hands the
 * tracking codes and the flag to a visitor.
 */
#pragma once
// The analytics stub: the scene manager reports every screen change here. No tracker is linked,
// so every operation does nothing.

#include <cstdint>
#include <string>

#include "project/singleton.h"
#include "project/tracking_code.h"

namespace tr {

class Analytics : public Singleton<Analytics> {
 public:
  // Singleton::typeName reads this for log lines and for the object it makes, "(singleton)
  // Analytics".
  static constexpr const char* kTypeName = "Analytics";

  TrackingCode trackingCodeProduct;
  TrackingCode trackingCodeBeta;
  bool isProduct = false;

  template <class V>
  void fields(V& v) {
    v("trackingCodeProduct", trackingCodeProduct);
    v("trackingCodeBeta", trackingCodeBeta);
    v("isProduct", isProduct);
  }

  // These operations can also run on the inert instance that SingletonRef falls back to, so they
  // must not rely on a scene object.
  void InitializeTracker(const TrackingCode& trackingCode) {}
  void LogScreen(const std::string& title) {}
  void LogException(const std::string& desc) {}
  void LogTiming(const std::string& timingCategory, int64_t timingInterval,
                 const std::string& timingName, const std::string& timingLabel) {}
  void LogItem(const std::string& transID, const std::string& name, const std::string& sku,
               const std::string& category, double price, int64_t quantity) {}
  void LogTransaction(const std::string& transID, const std::string& affiliation, double revenue,
                      double tax, double shipping) {}
};

}  // namespace tr
