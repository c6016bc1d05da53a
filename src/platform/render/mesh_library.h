#pragma once
// The triangles of every mesh asset drawn so far, built once on first use and kept as long as the
// library (mesh assets live as long as the engine that loaded them), and the distant versions of
// meshes that change with distance: without their detail parts, with their distant ones.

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

  // How `mesh` looks beyond its detail distance, or nullptr when it looks the same.
  const Mesh* distantVersion(const Mesh& mesh) {
    if (!mesh.changesWithDistance()) return nullptr;
    auto it = distant_.find(&mesh);
    if (it == distant_.end()) {
      Mesh far{mesh.name + " (distant)", mesh.parts, 0};
      std::erase_if(far.parts, [](const MeshPart& p) { return p.detail; });
      for (MeshPart& p : far.parts)
        p.distant = false;  // a plain part of this version
      it = distant_.emplace(&mesh, std::move(far)).first;
    }
    return &it->second;
  }

 private:
  std::unordered_map<const Mesh*, MeshGeometry> built_;
  std::unordered_map<const Mesh*, Mesh> distant_;  // node-based: the versions never move
};

}  // namespace plat
