#pragma once
// Named assets (clips, sounds, textures) loaded from the data files. They live as long as the
// engine, so components may keep plain pointers to them.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

namespace plat {

class AssetLibrary {
 public:
  template <class T>
  T& add(std::string name, T asset) {
    auto stored = std::make_shared<T>(std::move(asset));
    T& ref = *stored;
    assets_[{std::type_index(typeid(T)), std::move(name)}] = std::move(stored);
    ++revision_;
    return ref;
  }
  template <class T>
  const T* find(std::string_view name) const {
    auto it = assets_.find({std::type_index(typeid(T)), std::string(name)});
    return it == assets_.end() ? nullptr : static_cast<const T*>(it->second.get());
  }
  // Changes whenever an asset is added or replaced, so that lookups can be kept until then.
  uint64_t revision() const { return revision_; }

 private:
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> assets_;
  uint64_t revision_ = 0;
};

}  // namespace plat
