#include "platform/render/mesh_geometry.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

namespace plat {

namespace {

std::array<uint8_t, 4> vertexColor(Color c, bool tinted) {
  auto byte = [](float v) { return static_cast<uint8_t>(std::lround(clamp01(v) * 255.0f)); };
  return {byte(c.r), byte(c.g), byte(c.b), static_cast<uint8_t>(tinted ? 255 : 0)};
}

bool degenerate(Vec3 cross) {
  return glm::dot(cross, cross) < 1e-14f;
}

// The renderer works the fog out per corner, so long faces are cut into pieces no longer than
// this along either side: the fog's start and end then bend the gradient only within one piece.
constexpr float kLongestSide = 16.0f;

int piecesAlong(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
  const float longest = std::max(glm::length(b - a), glm::length(c - d));
  return std::max(1, static_cast<int>(std::ceil(longest / kLongestSide)));
}

// Adds flat faces given in the part's own unit space (a shape of size 1 centred on the origin),
// placed by `place` (scale, turn, move).
class PartWriter {
 public:
  PartWriter(MeshGeometry& out, const glm::mat4& place, const MeshPart& part)
      : out_(out), place_(place), color_(vertexColor(part.color, part.tinted)) {}

  // A flat convex face, its corners counter-clockwise seen from outside.
  void face(const Vec3* corners, size_t count) {
    placed_.clear();
    for (size_t i = 0; i < count; ++i)
      placed_.push_back(Vec3(place_ * glm::vec4(corners[i], 1)));
    // The normal of the placed face, right for any stretch of the part; corners that meet (the
    // tip of a cone) are passed over.
    Vec3 normal{0};
    for (size_t i = 1; i + 1 < count && degenerate(normal); ++i)
      normal = glm::cross(placed_[i] - placed_[0], placed_[i + 1] - placed_[0]);
    if (degenerate(normal)) return;
    normal = glm::normalize(normal);
    if (count == 4) return quad(normal);
    const auto first = static_cast<uint32_t>(out_.vertices.size());
    for (const Vec3& p : placed_)
      out_.vertices.push_back({p, normal, color_});
    for (uint32_t i = 1; i + 1 < count; ++i)
      if (!degenerate(glm::cross(placed_[i] - placed_[0], placed_[i + 1] - placed_[0])))
        out_.indices.insert(out_.indices.end(), {first, first + i, first + i + 1});
  }
  void face(std::initializer_list<Vec3> corners) { face(corners.begin(), corners.size()); }

 private:
  // A four-cornered face as a grid of pieces, each wound like the face.
  void quad(Vec3 normal) {
    const Vec3 a = placed_[0], b = placed_[1], c = placed_[2], d = placed_[3];
    const int across = piecesAlong(a, b, c, d), down = piecesAlong(a, d, c, b);
    const auto first = static_cast<uint32_t>(out_.vertices.size());
    for (int j = 0; j <= down; ++j) {
      const float t = static_cast<float>(j) / static_cast<float>(down);
      const Vec3 left = glm::mix(a, d, t), right = glm::mix(b, c, t);
      for (int i = 0; i <= across; ++i)
        out_.vertices.push_back(
            {glm::mix(left, right, static_cast<float>(i) / static_cast<float>(across)), normal,
             color_});
    }
    auto corner = [&](int i, int j) { return first + static_cast<uint32_t>(j * (across + 1) + i); };
    for (int j = 0; j < down; ++j) {
      for (int i = 0; i < across; ++i) {
        const uint32_t p = corner(i, j), q = corner(i + 1, j), r = corner(i + 1, j + 1),
                       s = corner(i, j + 1);
        addTriangle(p, q, r);
        addTriangle(p, r, s);
      }
    }
  }
  // Triangles that have collapsed (half of a cone's side) are left out.
  void addTriangle(uint32_t p, uint32_t q, uint32_t r) {
    const Vec3 at = out_.vertices[p].position;
    if (degenerate(glm::cross(out_.vertices[q].position - at, out_.vertices[r].position - at)))
      return;
    out_.indices.insert(out_.indices.end(), {p, q, r});
  }

  MeshGeometry& out_;
  glm::mat4 place_;
  std::array<uint8_t, 4> color_;
  std::vector<Vec3> placed_;
};

void writeBox(PartWriter& w) {
  const float h = 0.5f;
  w.face({{-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}});      // +z
  w.face({{h, -h, -h}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}});  // -z
  w.face({{h, -h, h}, {h, -h, -h}, {h, h, -h}, {h, h, h}});      // +x
  w.face({{-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}});  // -x
  w.face({{-h, h, h}, {h, h, h}, {h, h, -h}, {-h, h, -h}});      // +y
  w.face({{-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}});  // -y
}

void writePanel(PartWriter& w) {
  const float h = 0.5f;
  w.face({{h, -h, 0}, {-h, -h, 0}, {-h, h, 0}, {h, h, 0}});
}

// Counter-clockwise seen from above (+y).
Vec3 ringPoint(int i, int segments, float radius, float y) {
  const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / segments;
  return {std::cos(a) * radius, y, -std::sin(a) * radius};
}

// A cylinder whose top radius is `topRadius` times the bottom one (0: a cone).
void writeTapered(PartWriter& w, int segments, float topRadius) {
  const float h = 0.5f;
  std::vector<Vec3> bottom, top;
  for (int i = 0; i < segments; ++i) {
    const Vec3 b0 = ringPoint(i, segments, 0.5f, -h), b1 = ringPoint(i + 1, segments, 0.5f, -h);
    const Vec3 t0 = ringPoint(i, segments, 0.5f * topRadius, h);
    const Vec3 t1 = ringPoint(i + 1, segments, 0.5f * topRadius, h);
    w.face({b0, b1, t1, t0});
    bottom.push_back(ringPoint(segments - i, segments, 0.5f, -h));  // clockwise from above
    top.push_back(t0);
  }
  w.face(bottom.data(), bottom.size());
  if (topRadius > 0) w.face(top.data(), top.size());
}

// Only the face seen from above: nothing of a shadow on the ground is seen from below or the side.
void writeDisc(PartWriter& w, int segments) {
  std::vector<Vec3> rim;
  for (int i = 0; i < segments; ++i)
    rim.push_back(ringPoint(i, segments, 0.5f, 0));
  w.face(rim.data(), rim.size());
}

void writeSphere(PartWriter& w, int segments) {
  const int stacks = std::max(2, segments / 2);
  auto point = [&](int ring, int i) {
    const float polar = std::numbers::pi_v<float> * static_cast<float>(ring) / stacks;
    const bool pole = ring == 0 || ring == stacks;  // exactly one point, not a tiny ring
    return ringPoint(i, segments, pole ? 0.0f : 0.5f * std::sin(polar), 0.5f * std::cos(polar));
  };
  for (int ring = 0; ring < stacks; ++ring)
    for (int i = 0; i < segments; ++i)
      w.face({point(ring + 1, i), point(ring + 1, i + 1), point(ring, i + 1), point(ring, i)});
}

void writeShape(PartWriter& w, const MeshPart& part) {
  switch (part.shape) {
    case MeshShape::Box:
      return writeBox(w);
    case MeshShape::Cylinder:
      return writeTapered(w, part.segments, 1);
    case MeshShape::Cone:
      return writeTapered(w, part.segments, 0);
    case MeshShape::Sphere:
      return writeSphere(w, part.segments);
    case MeshShape::Panel:
      return writePanel(w);
    case MeshShape::Disc:
      return writeDisc(w, part.segments);
  }
}

void writePart(MeshGeometry& out, const MeshPart& part) {
  const glm::mat4 turn = glm::mat4_cast(eulerToQuat(part.rotation));
  for (int row = 0; row < part.rows; ++row) {
    for (int copy = 0; copy < part.copies; ++copy) {
      const Vec3 centre = part.position + part.step * static_cast<float>(copy) +
                          part.rowStep * static_cast<float>(row);
      const glm::mat4 place =
          glm::translate(glm::mat4(1), centre) * turn * glm::scale(glm::mat4(1), part.size);
      PartWriter writer(out, place, part);
      writeShape(writer, part);
    }
  }
}

bool flat(const MeshPart& part) {
  return part.shape == MeshShape::Panel || part.shape == MeshShape::Disc;
}

}  // namespace

MeshGeometry buildMeshGeometry(const Mesh& mesh) {
  MeshGeometry out;
  // Flat parts lie on the faces of solid ones (windows, doors, markings): drawn first, they hide
  // the face behind them from the depth test, so that its pixels are not shaded twice.
  for (bool flatParts : {true, false})
    for (const MeshPart& part : mesh.parts)
      if (!part.distant && flat(part) == flatParts)  // distant ones: the distant version
        writePart(out, part);
  if (out.vertices.empty()) return out;
  out.boundsMin = out.boundsMax = out.vertices.front().position;
  for (const MeshVertex& v : out.vertices) {
    out.boundsMin = glm::min(out.boundsMin, v.position);
    out.boundsMax = glm::max(out.boundsMax, v.position);
  }
  return out;
}

}  // namespace plat
