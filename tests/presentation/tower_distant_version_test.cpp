// The tower's distant version draws its window grids from fewer triangles: tall window strips
// crossed by wall-coloured bars. Seen straight on, every face must show the same colour at every
// point as the near version, so the swap at the detail distance cannot be seen.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>

#include "game_components.h"
#include "platform/core/engine.h"
#include "platform/data/data_loader.h"
#include "platform/data/data_registry.h"
#include "platform/render/mesh_geometry.h"
#include "platform/render/mesh_library.h"

namespace {

using plat::MeshGeometry;
using plat::Vec3;

struct Hit {
  float distance;
  std::array<uint8_t, 4> color;
};

// The nearest triangle facing the ray that the ray from `from` along `along` meets.
std::optional<Hit> firstHit(const MeshGeometry& g, Vec3 from, Vec3 along) {
  std::optional<Hit> best;
  for (size_t i = 0; i < g.indices.size(); i += 3) {
    const plat::MeshVertex& a = g.vertices[g.indices[i]];
    const Vec3 b = g.vertices[g.indices[i + 1]].position, c = g.vertices[g.indices[i + 2]].position;
    if (glm::dot(a.normal, along) >= 0) continue;  // seen from behind: culled
    const Vec3 e1 = b - a.position, e2 = c - a.position, p = glm::cross(along, e2);
    const float det = glm::dot(e1, p);
    if (std::abs(det) < 1e-9f) continue;
    const Vec3 s = from - a.position, q = glm::cross(s, e1);
    const float u = glm::dot(s, p) / det, v = glm::dot(along, q) / det, t = glm::dot(e2, q) / det;
    if (u < 0 || v < 0 || u + v > 1 || t <= 0) continue;
    if (!best || t < best->distance) best = Hit{t, a.color};
  }
  return best;
}

struct Face {
  const char* name;
  Vec3 normal;  // outwards
  Vec3 across, up;
  Vec3 origin;  // a corner of the sampled area, outside the tower
  float width, height;
};

TEST(TowerDistantVersion, EveryFaceShowsTheSameColoursAsTheNearVersion) {
  plat::Engine engine;
  plat::DataRegistry registry;
  plat::registerPlatformTypes(registry);
  registerGameComponents(registry);
  plat::loadGameData(engine, registry, std::filesystem::path(TR_SOURCE_DIR) / "data");
  const plat::Mesh* tower = engine.assets().find<plat::Mesh>("BuildingTower");
  ASSERT_NE(tower, nullptr);
  plat::MeshLibrary library;
  const plat::Mesh* distant = library.distantVersion(*tower);
  ASSERT_NE(distant, nullptr) << "the tower has no distant version";
  const MeshGeometry& near = library.geometry(*tower);
  const MeshGeometry& far = library.geometry(*distant);
  EXPECT_LT(far.indices.size(), near.indices.size() * 3 / 5) << "the distant version saves little";

  // The faces with windows: the street side (-x) and both ends (-z, +z).
  const Face faces[] = {
      {"street side", {-1, 0, 0}, {0, 0, 1}, {0, 1, 0}, {-1, 0.1f, -1.75f}, 3.5f, 14},
      {"front end", {0, 0, -1}, {1, 0, 0}, {0, 1, 0}, {0, 0.1f, -3}, 4, 14},
      {"back end", {0, 0, 1}, {1, 0, 0}, {0, 1, 0}, {0, 0.1f, 3}, 4, 14},
  };
  // Samples a little off a round grid, so that none lies on a window's edge.
  constexpr float kStep = 0.05f, kOffset = 0.013f;
  for (const Face& face : faces) {
    SCOPED_TRACE(face.name);
    int samples = 0, different = 0, windows = 0;
    for (float x = kOffset; x < face.width; x += kStep)
      for (float y = kOffset; y < face.height; y += kStep) {
        const Vec3 from = face.origin + face.across * x + face.up * y;
        const std::optional<Hit> n = firstHit(near, from, -face.normal);
        const std::optional<Hit> f = firstHit(far, from, -face.normal);
        ++samples;
        ASSERT_TRUE(n && f) << "a ray through the face misses the tower at " << x << ", " << y;
        windows += n->color[3] == 0 ? 1 : 0;  // windows are not tinted
        different += n->color != f->color ? 1 : 0;
      }
    EXPECT_GT(windows, samples / 10) << "the face has no windows to compare";
    EXPECT_EQ(different, 0) << "of " << samples << " points";
  }
}

}  // namespace
