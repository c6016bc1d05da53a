#pragma once
// The component types and asset kinds that data files may name.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component_type.h"
#include "platform/data/field_reader.h"

namespace plat {

class DataRegistry {
 public:
  // Makes `T` usable as {"type": name, ...} in data files.
  template <class T>
  void addComponent(const char* name) {
    ComponentType& type = mutableComponentType<T>();
    type.name = name;
    type.read = [](Component& c, FieldReader& reader) {
      reader.readRecord(reader.currentComponentJson(), reader.currentComponentPointer(),
                        static_cast<T&>(c), {"type"});
    };
    components_[name] = &type;
  }

  // Makes entries of the section `section` of asset files into assets of type T (a record with a
  // `name` and `fields`), named by their key.
  template <class T>
  void addAssetKind(const char* section) {
    assetKinds_[section] = [](const Json& json, const std::string& pointer, const std::string& name,
                              FieldReader& reader, AssetLibrary& library) {
      T asset;
      asset.name = name;
      reader.readRecord(json, pointer, asset);
      library.add<T>(name, std::move(asset));
    };
  }

  const ComponentType* findComponent(std::string_view name) const;
  std::string componentNames() const;

  using AssetReader = std::function<void(const Json&, const std::string&, const std::string&,
                                         FieldReader&, AssetLibrary&)>;
  const AssetReader* findAssetKind(std::string_view section) const;

 private:
  std::map<std::string, ComponentType*, std::less<>> components_;
  std::map<std::string, AssetReader, std::less<>> assetKinds_;
};

// The engine's own component types and asset kinds (colliders, bodies, clip players, sounds...).
void registerPlatformTypes(DataRegistry& registry);

}  // namespace plat
