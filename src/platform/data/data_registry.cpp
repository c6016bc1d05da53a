/*
 * Looks names up in the registry's two maps; an unregistered name gives nullptr rather than an
 * exception.
 */
#include "platform/data/data_registry.h"

namespace plat {

const ComponentType* DataRegistry::findComponent(std::string_view name) const {
  auto it = components_.find(name);
  return it == components_.end() ? nullptr : it->second;
}

std::string DataRegistry::componentNames() const {
  std::string names;
  // The map is sorted, so the list comes out in name order, whatever the order of registration.
  for (const auto& [name, type] : components_) names += (names.empty() ? "" : ", ") + name;
  return names;
}

const DataRegistry::AssetReader* DataRegistry::findAssetKind(std::string_view section) const {
  auto it = assetKinds_.find(section);
  return it == assetKinds_.end() ? nullptr : &it->second;
}

}  // namespace plat
