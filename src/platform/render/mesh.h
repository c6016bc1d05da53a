#pragma once
// A low-poly mesh described in data: a list of parts, each a box, cylinder, cone, sphere, panel or
// disc of one colour, placed and turned inside the mesh, optionally repeated along one or two steps
// (window grids, lane markings, rows of studs). Parts marked as detail are left out beyond the
// mesh's detail distance, and parts marked as distant are drawn only there, in their place (a
// simpler version of a near part). The renderer builds its triangles from this description; nothing
// is loaded from model files.
//
//   "meshes": {"Coin": {"parts": [{"shape": "Cylinder", "size": [0.6, 0.08, 0.6],
//                                   "rotation": [90, 0, 0], "segments": 12,
//                                   "color": [1, 0.8, 0.1, 1]}]}}

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/data/enum_names.h"

namespace plat {

enum class MeshShape {
  Box,       // `size` is the full extent along x, y, z
  Cylinder,  // round in x-z, `size.y` tall, `segments` sides
  Cone,      // a cylinder narrowing to a point at its top
  Sphere,    // `segments` around, half as many from pole to pole
  Panel,     // one flat face `size.x` wide and `size.y` high, facing -z (windows, markings)
  Disc,      // one flat round face `size.x` by `size.z` across, `segments` sides, facing +y
};

template <>
struct EnumNames<MeshShape> {
  static constexpr std::array<const char*, 6> names{"Box",    "Cylinder", "Cone",
                                                    "Sphere", "Panel",    "Disc"};
};

struct MeshPart {
  MeshShape shape = MeshShape::Box;
  Vec3 position{0};  // centre of the part (of its first copy)
  Vec3 rotation{0};  // Euler angles in degrees, about the part's centre
  Vec3 size{1};
  Color color{1, 1, 1, 1};
  bool tinted = true;  // takes the renderer's tint (walls); false keeps its colour (windows)
  int segments = 8;
  int copies = 1;  // copies along `step`
  Vec3 step{0};
  int rows = 1;  // rows of copies along `rowStep`
  Vec3 rowStep{0};
  bool detail = false;   // drawn only within the mesh's `detailDistance` of the camera
  bool distant = false;  // drawn only beyond it

  template <class V>
  void fields(V& v) {
    v("shape", shape);
    v("position", position);
    v("rotation", rotation);
    v("size", size);
    v("color", color);
    v("tinted", tinted);
    v("segments", segments);
    v("copies", copies);
    v("step", step);
    v("rows", rows);
    v("rowStep", rowStep);
    v("detail", detail);
    v("distant", distant);
  }
};

struct Mesh {
  static constexpr int kMaxSegments = 48;
  static constexpr int kMaxCopies = 256;

  std::string name;
  std::vector<MeshPart> parts;
  // Beyond this distance from the camera the detail parts are left out and the distant ones
  // drawn (0: never).
  float detailDistance = 0;

  // Whether it looks different beyond its detail distance.
  bool changesWithDistance() const {
    return detailDistance > 0 && std::any_of(parts.begin(), parts.end(), [](const MeshPart& p) {
             return p.detail || p.distant;
           });
  }

  template <class V>
  void fields(V& v) {
    v("parts", parts);
    v("detailDistance", detailDistance);
  }

  template <class Check>
  void validate(Check& check) const {
    if (parts.empty()) check.fail("parts", "a mesh needs at least one part");
    if (!(detailDistance >= 0)) check.fail("detailDistance", "expected a distance of 0 or more");
    auto all = [&](bool MeshPart::*flag) {
      return std::all_of(parts.begin(), parts.end(), [&](const MeshPart& p) { return p.*flag; });
    };
    if (!parts.empty() && all(&MeshPart::detail))
      check.fail("parts", "a mesh needs at least one part that is not detail");
    if (!parts.empty() && all(&MeshPart::distant))
      check.fail("parts", "a mesh needs at least one part that is not distant");
    for (size_t i = 0; i < parts.size(); ++i) {
      const MeshPart& p = parts[i];
      const std::string at = "parts/" + std::to_string(i) + "/";
      if (!(p.size.x > 0 && (p.size.y > 0 || p.shape == MeshShape::Disc) &&
            (p.size.z > 0 || p.shape == MeshShape::Panel)))
        check.fail(at + "size", "every size must be above 0");
      if (p.segments < 3 || p.segments > kMaxSegments)
        check.fail(at + "segments", "expected 3 to " + std::to_string(kMaxSegments) + " segments");
      if (p.detail && p.distant)
        check.fail(at + "distant", "a part is drawn near (detail) or far (distant), not both");
      if (p.distant && !(detailDistance > 0))
        check.fail(at + "distant", "a distant part needs the mesh's detailDistance");
      // Each bound first, so that the product cannot overflow.
      if (p.copies < 1 || p.rows < 1 || p.copies > kMaxCopies || p.rows > kMaxCopies ||
          p.copies * p.rows > kMaxCopies)
        check.fail(at + "copies", "copies and rows must be at least 1, together at most " +
                                      std::to_string(kMaxCopies) + " copies");
    }
  }
};

}  // namespace plat
