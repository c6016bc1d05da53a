#pragma once
// The triangles of every mesh asset drawn so far, built once on first use and kept as long as the
// library (mesh assets live as long as the engine that loaded them), and the distant versions of
// meshes that drop their detail parts.

#include <unordered_map>

#include "platform/render/mesh.h"
#include "platform/render/mesh_geometry.h"

namespace plat {

class MeshLibrary {
 public:
  const MeshGeometry& geometry(const Mesh& mesh) {
    auto it = built_.find(&mesh);
    if (it == built_.end()) it = built_.emplace(&mesh, buildMeshGeometry(mesh)).first;
    return it->second;
  }

  // `mesh` without its detail parts, or nullptr when it drops none.
  const Mesh* distantVersion(const Mesh& mesh) {
    if (!mesh.dropsDetail()) return nullptr;
    auto it = distant_.find(&mesh);
    if (it == distant_.end()) {
      Mesh plain{mesh.name + " (distant)", mesh.parts, 0};
      std::erase_if(plain.parts, [](const MeshPart& p) { return p.detail; });
      it = distant_.emplace(&mesh, std::move(plain)).first;
    }
    return &it->second;
  }

 private:
  std::unordered_map<const Mesh*, MeshGeometry> built_;
  std::unordered_map<const Mesh*, Mesh> distant_;  // node-based: the versions never move
};

}  // namespace plat
