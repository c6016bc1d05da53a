#pragma once
// The triangles of a data-described mesh, flat shaded: every flat face (a box side, a cylinder's
// cap, one band of a sphere) has its own vertices carrying the face's normal and the part's
// colour; triangles index them, counter-clockwise seen from outside.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/mesh.h"

namespace plat {

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  // Red, green, blue, 0..255; the fourth byte is 255 where the renderer's tint applies, else 0.
  std::array<uint8_t, 4> color;
};

struct MeshGeometry {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;  // three per triangle
  Vec3 boundsMin{0};
  Vec3 boundsMax{0};

  Vec3 boundsCentre() const { return (boundsMin + boundsMax) * 0.5f; }
  float boundingRadius() const { return glm::length(boundsMax - boundsMin) * 0.5f; }
};

// The triangles of the mesh as drawn near the camera (its distant parts left out): its flat parts
// (panels, discs) first, then the solid ones, each in the order listed.
MeshGeometry buildMeshGeometry(const Mesh& mesh);

}  // namespace plat
