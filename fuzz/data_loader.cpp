// Any bundle of data files through the loader, with every platform and game type registered. The
// loader builds the game's data or throws a DataError, never anything else, and never crashes,
// hangs or leaks.
//
// A bundle is one text holding several files, each starting with a line "=== NAME":
//
//   === game.json
//   {"start": "Home", "scenes": {"Home": "home.json"}}
//   === home.json
//   {"objects": []}
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game_components.h"
#include "platform/core/engine.h"
#include "platform/data/data_loader.h"

namespace {

class BundleSource : public plat::DataSource {
 public:
  explicit BundleSource(std::string_view bundle) {
    constexpr std::string_view kMarker = "=== ";
    std::string* file = nullptr;  // text before the first marker belongs to no file
    size_t start = 0;
    while (start < bundle.size()) {
      const size_t end = std::min(bundle.find('\n', start), bundle.size());
      const std::string_view line = bundle.substr(start, end - start);
      if (line.substr(0, kMarker.size()) == kMarker) {
        file = &files_[std::string(line.substr(kMarker.size()))];
        file->clear();
      } else if (file) {
        file->append(line).append("\n");
      }
      start = end + 1;
    }
  }

  std::optional<std::string> read(const std::string& relative, std::string* error) const override {
    const auto it = files_.find(relative);
    if (it != files_.end()) return it->second;
    *error = "no such file in the bundle";
    return std::nullopt;
  }
  std::string fileName(const std::string& relative) const override { return relative; }

 private:
  std::map<std::string, std::string> files_;
};

const plat::DataRegistry& everyType() {
  static const plat::DataRegistry registry = [] {
    plat::DataRegistry r;
    plat::registerPlatformTypes(r);
    registerGameComponents(r);
    return r;
  }();
  return registry;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const BundleSource source(std::string_view(reinterpret_cast<const char*>(data), size));
  plat::Engine engine;
  try {
    const plat::GameData game = plat::loadGameData(engine, everyType(), source);
    if (!engine.hasPlatformScene(game.startScene)) std::abort();  // loaded, but cannot start
  } catch (const plat::DataError&) {
  }
  return 0;
}
