// Shipped meshes that draw a detailed look from few triangles must still show it. Seen straight
// on, every window face of the tower (tall window strips crossed by wall-coloured bars) shows the
// same colour at every point as a grid of one panel per window would. A coin, near and far, shows
// a whole round face from either side, the near one with its raised middle.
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
using plat::MeshPart;
using plat::MeshShape;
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

class ShippedMeshes : public testing::Test {
 protected:
  ShippedMeshes() {
    plat::registerPlatformTypes(registry_);
    registerGameComponents(registry_);
    plat::loadGameData(engine_, registry_, std::filesystem::path(TR_SOURCE_DIR) / "data");
  }
  const plat::Mesh& mesh(const char* name) {
    const plat::Mesh* found = engine_.assets().find<plat::Mesh>(name);
    if (!found) ADD_FAILURE() << "no mesh " << name;
    return found ? *found : empty_;
  }

  plat::Engine engine_;
  plat::DataRegistry registry_;
  plat::Mesh empty_;
};

// One window panel per window: 3 across each face, 11 floors of 0.6 x 0.9 m, 1.2 m apart.
MeshPart windowGrid(Vec3 firstWindow, Vec3 rotation, Vec3 across, plat::Color glass) {
  MeshPart p;
  p.shape = MeshShape::Panel;
  p.position = firstWindow;
  p.rotation = rotation;
  p.size = {0.6f, 0.9f, 0};
  p.color = glass;
  p.tinted = false;
  p.copies = 3;
  p.step = across;
  p.rows = 11;
  p.rowStep = {0, 1.2f, 0};
  return p;
}

struct Face {
  const char* name;
  Vec3 normal;  // outwards
  Vec3 across, up;
  Vec3 origin;  // a corner of the sampled area, outside the tower
  float width, height;
};

TEST_F(ShippedMeshes, EveryTowerFaceShowsTheSameColoursAsOnePanelPerWindow) {
  const plat::Mesh& tower = mesh("BuildingTower");
  // The tower's solid parts with a panel for each window in place of its strips and bars.
  plat::Mesh reference;
  std::optional<plat::Color> glass;
  for (const MeshPart& p : tower.parts) {
    if (p.shape != MeshShape::Panel) reference.parts.push_back(p);
    if (p.shape == MeshShape::Panel && !p.tinted) glass = p.color;
  }
  ASSERT_TRUE(glass) << "the tower has no window panels";
  reference.parts.push_back(windowGrid({-0.01f, 1.2f, -1.2f}, {0, 90, 0}, {0, 0, 1.2f}, *glass));
  reference.parts.push_back(windowGrid({0.6f, 1.2f, -1.76f}, {0, 0, 0}, {1.4f, 0, 0}, *glass));
  reference.parts.push_back(windowGrid({0.6f, 1.2f, 1.76f}, {0, 180, 0}, {1.4f, 0, 0}, *glass));
  const MeshGeometry drawn = plat::buildMeshGeometry(tower);
  const MeshGeometry expected = plat::buildMeshGeometry(reference);
  EXPECT_LT(drawn.indices.size(), expected.indices.size() * 3 / 5) << "the strips save little";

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
        const std::optional<Hit> e = firstHit(expected, from, -face.normal);
        const std::optional<Hit> d = firstHit(drawn, from, -face.normal);
        ++samples;
        ASSERT_TRUE(e && d) << "a ray through the face misses the tower at " << x << ", " << y;
        windows += e->color[3] == 0 ? 1 : 0;  // windows are not tinted
        different += e->color != d->color ? 1 : 0;
      }
    EXPECT_GT(windows, samples / 10) << "the face has no windows to compare";
    EXPECT_EQ(different, 0) << "of " << samples << " points";
  }
}

// The coin stands facing along z, 0.5 m up, 0.55 m across with a raised middle 0.34 m across.
TEST_F(ShippedMeshes, ACoinShowsAWholeRoundFaceFromEitherSideNearAndFar) {
  const plat::Mesh& coin = mesh("Coin");
  plat::MeshLibrary library;
  const plat::Mesh* far = library.distantVersion(coin);
  ASSERT_NE(far, nullptr) << "the coin has no distant version";
  struct Version {
    const char* name;
    const MeshGeometry& geometry;
    bool raisedMiddle;
  };
  const Version versions[] = {{"near", library.geometry(coin), true},
                              {"far", library.geometry(*far), false}};
  EXPECT_LT(versions[1].geometry.indices.size(), versions[0].geometry.indices.size() / 2)
      << "the distant version saves little";
  constexpr float kPi = 3.14159265f;
  // Within the six-sided far coin's inner circle, and around the eight-sided middle's.
  constexpr float kFaceRadius = 0.275f * 0.866f, kMiddleRadius = 0.17f * 0.92f;
  for (const Version& version : versions) {
    SCOPED_TRACE(version.name);
    for (float side : {-1.0f, 1.0f}) {
      SCOPED_TRACE(side < 0 ? "from the front" : "from behind");
      int outside = 0, middle = 0, middleShown = 0;
      for (float r = 0.01f; r < kFaceRadius; r += 0.02f)
        for (float a = 0; a < 2 * kPi; a += kPi / 12) {
          const Vec3 from(r * std::cos(a), 0.5f + r * std::sin(a), side);
          const std::optional<Hit> hit = firstHit(version.geometry, from, {0, 0, -side});
          ASSERT_TRUE(hit) << "a ray through the coin at " << r << " m from its centre misses";
          const bool light = hit->color[2] > 80;  // the middle's paler gold
          if (r < kMiddleRadius) {
            ++middle;
            middleShown += light ? 1 : 0;
          } else if (r > 0.17f) {
            outside += light ? 1 : 0;
          }
        }
      EXPECT_EQ(outside, 0) << "the pale middle shows beyond its edge";
      EXPECT_EQ(middleShown, version.raisedMiddle ? middle : 0);
    }
  }
}

}  // namespace
