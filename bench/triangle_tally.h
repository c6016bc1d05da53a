#pragma once
// The triangles a frame hands to the driver, in all and per mesh (a mesh's distant version
// apart from its near one): where a software rasteriser's vertex work, triangle setup and binning
// go. The meshes' triangles come from a library of the tally's own, built as the renderer's are.

#include <cstddef>
#include <map>
#include <string>

#include "frame_samples.h"
#include "platform/render/mesh_library.h"
#include "platform/render/render_queue.h"

namespace bench {

class TriangleTally {
 public:
  explicit TriangleTally(size_t frames) : perFrame_(frames) {}

  void add(const plat::RenderQueue& queue) {
    double frame = 0;
    for (const plat::MeshBatch& batch : queue.batches()) {
      if (batch.instances.empty()) continue;
      const double triangles = static_cast<double>(library_.geometry(*batch.mesh).indices.size() /
                                                   3 * batch.instances.size());
      perMesh_[batch.mesh->name] += triangles;
      frame += triangles;
    }
    perFrame_.add(frame);
  }

  double median() const { return perFrame_.median(); }
  // Every mesh drawn, with its triangles in an average frame.
  std::map<std::string, double> averagePerMesh() const {
    std::map<std::string, double> average = perMesh_;
    for (auto& [name, triangles] : average)
      triangles /= static_cast<double>(perFrame_.size());
    return average;
  }

 private:
  plat::MeshLibrary library_;
  std::map<std::string, double> perMesh_;
  FrameSamples perFrame_;
};

}  // namespace bench
