#include "meta/progress_reset.h"

#include <string>
#include <utility>
#include <vector>

#include "meta/run_progress.h"
#include "platform/core/engine.h"

namespace tr {

namespace {

// What a reset keeps: the settings, the choice to skip the first-run hints and the privacy
// acceptance.
constexpr const char* kKeptKeys[] = {"MusicVolume",  "EffectsVolume", "Muted",
                                     "ReduceMotion", "HintsSkipped",  "privacy_policy"};

}  // namespace

void ResetProgress() {
  plat::Preferences& prefs = plat::engine().prefs();
  std::vector<std::pair<std::string, int>> kept;
  for (const char* key : kKeptKeys)
    if (prefs.hasKey(key)) kept.emplace_back(key, prefs.getInt(key, 0));
  prefs.deleteAll();
  for (const auto& [key, value] : kept)
    prefs.setInt(key, value);
  if (RunProgress* progress = RunProgress::instance.get()) progress->ReloadMissions();
}

}  // namespace tr
