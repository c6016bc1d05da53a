#pragma once
// The triangles of every mesh asset drawn so far, built once on first use and kept as long as the
// library (mesh assets live as long as the engine that loaded them).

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

 private:
  std::unordered_map<const Mesh*, MeshGeometry> built_;
};

}  // namespace plat
