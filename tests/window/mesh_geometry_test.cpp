// The triangles built from mesh descriptions: closed shapes face outwards, parts are placed,
// turned, repeated and coloured as described, and broken descriptions are refused with the place
// of the bad value.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/data/data_error.h"
#include "platform/data/data_loader.h"
#include "platform/data/data_registry.h"
#include "platform/render/mesh_geometry.h"
#include "platform/test_folder.h"

namespace {

using plat::MeshGeometry;
using plat::MeshPart;
using plat::MeshShape;
using plat::Vec3;

MeshGeometry build(std::vector<MeshPart> parts) {
  plat::Mesh mesh;
  mesh.parts = std::move(parts);
  return plat::buildMeshGeometry(mesh);
}

MeshPart part(MeshShape shape, Vec3 size = Vec3(1), Vec3 position = Vec3(0)) {
  MeshPart p;
  p.shape = shape;
  p.size = size;
  p.position = position;
  return p;
}

size_t triangles(const MeshGeometry& g) {
  return g.indices.size() / 3;
}

Vec3 corner(const MeshGeometry& g, size_t triangle, int k) {
  return g.vertices[g.indices[triangle * 3 + k]].position;
}

struct ShapeCase {
  const char* name;
  MeshShape shape;
  int segments;
  size_t expectedTriangles;  // from the shape's own face count
};

class ClosedShape : public testing::TestWithParam<ShapeCase> {};

// Every triangle of a convex solid turns its stored normal, and its winding, away from the centre.
TEST_P(ClosedShape, FacesPointOutwardsAndWindCounterClockwise) {
  MeshPart p = part(GetParam().shape, {2, 1, 3}, {5, -1, 2});
  p.rotation = {30, 45, 10};
  p.segments = GetParam().segments;
  const MeshGeometry g = build({p});
  ASSERT_EQ(triangles(g), GetParam().expectedTriangles);
  for (size_t t = 0; t < triangles(g); ++t) {
    const Vec3 a = corner(g, t, 0), b = corner(g, t, 1), c = corner(g, t, 2);
    const Vec3 winding = glm::cross(b - a, c - a);
    const Vec3 normal = g.vertices[g.indices[t * 3]].normal;
    const Vec3 outwards = (a + b + c) / 3.0f - p.position;
    EXPECT_GT(glm::dot(winding, outwards), 0) << "triangle " << t;
    EXPECT_GT(glm::dot(normal, glm::normalize(winding)), 0.999f) << "triangle " << t;
    EXPECT_NEAR(glm::length(normal), 1, 1e-5f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ClosedShape,
    testing::Values(ShapeCase{"Box", MeshShape::Box, 8, 12},
                    // n side quads, two caps of n - 2 triangles each
                    ShapeCase{"Cylinder", MeshShape::Cylinder, 7, 7 * 2 + 2 * 5},
                    // n side triangles (the tip's half of each quad is dropped), one cap
                    ShapeCase{"Cone", MeshShape::Cone, 6, 6 + 4},
                    // 8 around, 4 bands: the two polar bands lose one triangle per quad
                    ShapeCase{"Sphere", MeshShape::Sphere, 8, 8 * 4 * 2 - 2 * 8}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

TEST(MeshGeometry, BoxBoundsAreItsSizeAroundItsPosition) {
  const MeshGeometry g = build({part(MeshShape::Box, {2, 4, 6}, {1, 2, 3})});
  EXPECT_EQ(g.boundsMin, Vec3(0, 0, 0));
  EXPECT_EQ(g.boundsMax, Vec3(2, 4, 6));
  EXPECT_EQ(g.boundsCentre(), Vec3(1, 2, 3));
}

TEST(MeshGeometry, TurnedPartIsTurnedAboutItsCentre) {
  MeshPart p = part(MeshShape::Box, {4, 1, 1}, {0, 5, 0});
  p.rotation = {0, 90, 0};  // the long side now runs along z
  const MeshGeometry g = build({p});
  EXPECT_NEAR(g.boundsMax.z - g.boundsMin.z, 4, 1e-5f);
  EXPECT_NEAR(g.boundsMax.x - g.boundsMin.x, 1, 1e-5f);
  EXPECT_NEAR(g.boundsCentre().y, 5, 1e-5f);
}

TEST(MeshGeometry, PanelIsOneFaceLookingAlongMinusZUnlessTurned) {
  MeshPart p = part(MeshShape::Panel, {2, 3, 0});
  const MeshGeometry flat = build({p});
  ASSERT_EQ(triangles(flat), 2u);
  EXPECT_EQ(flat.vertices[0].normal, Vec3(0, 0, -1));
  p.rotation = {90, 0, 0};  // lying on the ground, facing up
  const MeshGeometry lying = build({p});
  EXPECT_NEAR(lying.vertices[0].normal.y, 1, 1e-5f);
  EXPECT_NEAR(lying.boundsMax.z - lying.boundsMin.z, 3, 1e-5f);
}

// A disc is its top face only: n - 2 triangles in the plane of its centre, all seen from above,
// as wide as its size along x and z.
TEST(MeshGeometry, DiscIsOneRoundFaceLookingUp) {
  MeshPart p = part(MeshShape::Disc, {2, 0, 3}, {1, 0.5f, -1});
  p.segments = 12;  // corners on both axes
  const MeshGeometry g = build({p});
  ASSERT_EQ(triangles(g), 10u);
  for (size_t t = 0; t < triangles(g); ++t) {
    const Vec3 a = corner(g, t, 0), b = corner(g, t, 1), c = corner(g, t, 2);
    EXPECT_GT(glm::cross(b - a, c - a).y, 0) << "triangle " << t;
    EXPECT_EQ(g.vertices[g.indices[t * 3]].normal, Vec3(0, 1, 0)) << "triangle " << t;
  }
  EXPECT_NEAR(g.boundsMax.x - g.boundsMin.x, 2, 1e-5f);
  EXPECT_NEAR(g.boundsMax.z - g.boundsMin.z, 3, 1e-5f);
  EXPECT_EQ(g.boundsMin.y, 0.5f);
  EXPECT_EQ(g.boundsMax.y, 0.5f);
}

TEST(MeshGeometry, CopiesAndRowsRepeatThePartAlongTheirSteps) {
  MeshPart p = part(MeshShape::Box, Vec3(1));
  p.copies = 3;
  p.step = {2, 0, 0};
  p.rows = 2;
  p.rowStep = {0, 5, 0};
  const MeshGeometry g = build({p});
  EXPECT_EQ(triangles(g), 3u * 2u * 12u);
  EXPECT_EQ(g.boundsMin, Vec3(-0.5f, -0.5f, -0.5f));
  EXPECT_EQ(g.boundsMax, Vec3(4.5f, 5.5f, 0.5f));
}

// The fog is worked out per corner, so long faces come in pieces: the whole surface is still
// there, once, and no piece is longer than 16 units along either side.
TEST(MeshGeometry, LongFacesAreCutIntoShortPiecesCoveringTheSameSurface) {
  const MeshGeometry g = build({part(MeshShape::Box, {6, 0.2f, 32})});
  float area = 0;
  for (size_t t = 0; t < triangles(g); ++t) {
    const Vec3 a = corner(g, t, 0), b = corner(g, t, 1), c = corner(g, t, 2);
    area += glm::length(glm::cross(b - a, c - a)) / 2;
    const Vec3 extent = glm::max(glm::max(a, b), c) - glm::min(glm::min(a, b), c);
    EXPECT_LE(std::max({extent.x, extent.y, extent.z}), 16.0f + 1e-4f) << "triangle " << t;
  }
  EXPECT_NEAR(area, 2 * (6 * 0.2f + 6 * 32 + 0.2f * 32), 1e-2f);
  // 32 units long in two pieces on the four long sides; the two ends stay whole.
  EXPECT_EQ(triangles(g), 4u * 2u * 2u + 2u * 2u);
  EXPECT_EQ(g.boundsMin, Vec3(-3, -0.1f, -16));
  EXPECT_EQ(g.boundsMax, Vec3(3, 0.1f, 16));
}

TEST(MeshGeometry, ColoursAreBytesAndTheFourthSaysWhetherTheTintApplies) {
  MeshPart wall = part(MeshShape::Box);
  wall.color = {1, 0.5f, 0, 1};
  MeshPart window = part(MeshShape::Panel, {1, 1, 0}, {0, 0, -0.6f});
  window.color = {0, 0, 1, 1};
  window.tinted = false;
  const MeshGeometry g = build({wall, window});
  const std::array<uint8_t, 4> wallColor{255, 128, 0, 255}, windowColor{0, 0, 255, 0};
  for (const plat::MeshVertex& v : g.vertices)
    EXPECT_EQ(v.color, v.position.z == -0.6f ? windowColor : wallColor);
}

// What lies on a solid's face is drawn before it, so that the depth test spares the face's pixels
// behind it: flat parts first, each kind in the order listed.
TEST(MeshGeometry, FlatPartsComeFirstInTheOrderListedThenTheSolidOnes) {
  const MeshPart wall = part(MeshShape::Box, Vec3(1), {0, 0, 0});
  const MeshPart bar = part(MeshShape::Panel, {1, 0.2f, 0}, {0, 0, -0.52f});
  const MeshPart roof = part(MeshShape::Cone, Vec3(1), {0, 2, 0});
  const MeshPart glass = part(MeshShape::Panel, {0.5f, 1, 0}, {0, 0, -0.51f});
  const MeshPart mat = part(MeshShape::Disc, {1, 0, 1}, {0, -0.49f, 3});
  const MeshGeometry g = build({wall, bar, roof, glass, mat});
  // The part each triangle comes from, told by where its first corner lies.
  std::vector<std::string> order;
  for (size_t t = 0; t < triangles(g); ++t) {
    const Vec3 at = corner(g, t, 0);
    const std::string from = at.z == -0.52f   ? "bar"
                             : at.z == -0.51f ? "glass"
                             : at.z > 2       ? "mat"
                             : at.y > 1       ? "roof"
                                              : "wall";
    if (order.empty() || order.back() != from) order.push_back(from);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"bar", "glass", "mat", "wall", "roof"}));
}

// Meshes come from the "meshes" section of an asset file; a bad one names its place.
class MeshData : public testing::Test {
 protected:
  testing_support::TestFolder folder{"meshes"};

  void write(const std::string& meshJson) {
    std::ofstream(folder / "game.json")
        << R"({"start": "S", "scenes": {"S": "s.json"}, "assets": ["meshes.json"]})";
    std::ofstream(folder / "s.json") << R"({"objects": [{"name": "Coin", "components": [
        {"type": "MeshRenderer", "mesh": "Coin", "palette": [[1, 0, 0, 1], [0, 1, 0, 1]]}]}]})";
    std::ofstream(folder / "meshes.json") << R"({"meshes": {"Coin": )" << meshJson << "}}";
  }
  void load() {
    plat::DataRegistry registry;
    plat::registerPlatformTypes(registry);
    plat::loadGameData(engine, registry, folder.path());
  }
  plat::Engine engine;
};

TEST_F(MeshData, ReadsPartsWithTheirShapesAndDefaults) {
  write(R"({"parts": [{"shape": "Cylinder", "size": [0.6, 0.1, 0.6], "segments": 12},
                      {"shape": "Panel", "size": [1, 1, 0], "tinted": false},
                      {"shape": "Disc", "size": [1, 0, 1]}]})");
  load();
  const plat::Mesh* mesh = engine.assets().find<plat::Mesh>("Coin");
  ASSERT_NE(mesh, nullptr);
  ASSERT_EQ(mesh->parts.size(), 3u);
  EXPECT_EQ(mesh->parts[0].shape, MeshShape::Cylinder);
  EXPECT_EQ(mesh->parts[0].segments, 12);
  EXPECT_TRUE(mesh->parts[0].tinted);
  EXPECT_EQ(mesh->parts[1].shape, MeshShape::Panel);
  EXPECT_FALSE(mesh->parts[1].tinted);
  EXPECT_EQ(mesh->parts[1].copies, 1);
  EXPECT_EQ(mesh->parts[2].shape, MeshShape::Disc);
  EXPECT_EQ(mesh->parts[2].size.y, 0);
}

struct BadMesh {
  const char* name;
  const char* json;
  const char* pointer;  // where the message must point
};

class MeshDataRefuses : public MeshData, public testing::WithParamInterface<BadMesh> {};

TEST_P(MeshDataRefuses, NamingTheFileAndTheValue) {
  write(GetParam().json);
  try {
    load();
    FAIL() << "accepted " << GetParam().json;
  } catch (const plat::DataError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("meshes.json"), std::string::npos) << what;
    EXPECT_NE(what.find(GetParam().pointer), std::string::npos) << what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Problems, MeshDataRefuses,
    testing::Values(
        BadMesh{"NoParts", R"({"parts": []})", "/meshes/Coin/parts"},
        BadMesh{"ZeroSize", R"({"parts": [{"size": [1, 0, 1]}]})", "/meshes/Coin/parts/0/size"},
        BadMesh{"ZeroWideDisc", R"({"parts": [{"shape": "Disc", "size": [1, 0, 0]}]})",
                "/meshes/Coin/parts/0/size"},
        BadMesh{"TwoSegments", R"({"parts": [{"shape": "Cone", "segments": 2}]})",
                "/meshes/Coin/parts/0/segments"},
        BadMesh{"NoCopies", R"({"parts": [{"copies": 0}]})", "/meshes/Coin/parts/0/copies"},
        BadMesh{"TooManyRows", R"({"parts": [{"copies": 2, "rows": 129}]})",
                "/meshes/Coin/parts/0/copies"},
        BadMesh{"CopiesTimesRowsBeyondAnInt", R"({"parts": [{"copies": 65536, "rows": 65536}]})",
                "/meshes/Coin/parts/0/copies"},
        BadMesh{"UnknownShape", R"({"parts": [{"shape": "Torus"}]})", "/meshes/Coin/parts/0/shape"},
        BadMesh{"OnlyDetail", R"({"parts": [{"detail": true}], "detailDistance": 30})",
                "/meshes/Coin/parts"},
        BadMesh{"OnlyDistant", R"({"parts": [{"distant": true}], "detailDistance": 30})",
                "/meshes/Coin/parts"},
        BadMesh{"DetailAndDistant",
                R"({"parts": [{}, {"detail": true, "distant": true}], "detailDistance": 30})",
                "/meshes/Coin/parts/1/distant"},
        BadMesh{"DistantWithoutDistance", R"({"parts": [{}, {"distant": true}]})",
                "/meshes/Coin/parts/1/distant"},
        BadMesh{"NegativeDetailDistance", R"({"parts": [{}], "detailDistance": -1})",
                "/meshes/Coin/detailDistance"}),
    [](const testing::TestParamInfo<BadMesh>& info) { return std::string(info.param.name); });

}  // namespace
