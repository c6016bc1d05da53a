#pragma once
// What the 3D pass draws in a frame, gathered from the live scene without touching it: the view
// (camera, light, sky and fog) and every visible mesh instance, grouped by mesh so that each mesh
// is one instanced draw, its instances nearest first (meshes that change with distance give their
// distant version beyond their detail distance), and the blob shadows on the ground. Joints of a
// clip player are posed by its playing clips on the way. The buffers are kept from frame to frame:
// a steady scene gathers without allocating.

#include <array>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/core/math.h"
#include "platform/render/mesh_library.h"
#include "platform/render/pose_history.h"

namespace plat {

class Animation;
class BlobShadow;
class Object;
class Scene;

// One placed mesh: the rows of its 3 x 4 world matrix and its tint (64 bytes, as uploaded).
struct MeshInstance {
  Vec4 rows[3];
  Color tint;
};

struct MeshBatch {
  const Mesh* mesh = nullptr;
  std::vector<MeshInstance> instances;
};

struct FrameView {
  bool hasCamera = false;
  glm::mat4 view{1};
  glm::mat4 projection{1};
  glm::mat4 viewProjection{1};
  glm::mat4 inverseViewProjection{1};  // from the picture's corners back into the world
  Vec3 cameraPosition{0};
  float nearClip = 0.3f;
  float farClip = 1000;
  Vec3 lightDirection{0, -1, 0};  // where the light travels, normalised
  Color lightColor;               // colour times intensity
  Color ambient;
  Color skyZenith, skyHorizon, ground;
  bool fog = true;
  float fogStart = 40;
  float fogEnd = 120;
};

class RenderQueue {
 public:
  explicit RenderQueue(MeshLibrary& meshes) : meshes_(meshes) {}

  // Gathers the frame for a `width` x `height` picture; `fog` is the scene's fog switch. What
  // moves is placed `blend` of the way (0 to 1) from where keepPoses found it to where it is.
  void gather(const Scene& scene, bool fog, int width, int height, float blend = 1);
  // Keeps where everything stands, before the last tick ahead of a drawn frame.
  void keepPoses(const Scene& scene) { poses_.keep(scene); }

  const FrameView& view() const { return view_; }
  // Every mesh met so far, smallest first; those not seen this frame have no instances.
  const std::vector<MeshBatch>& batches() const { return batches_; }
  size_t instanceCount() const;

 private:
  struct Found;
  void visit(const Object& object, const glm::mat4& parentWorld, Animation* player, float blend,
             Found& found);
  void addInstance(const Mesh& mesh, const glm::mat4& world, Color tint);
  void addShadows();
  std::unordered_map<const Mesh*, size_t>::iterator addBatch(const Mesh& mesh);
  void setView(const Found& found, bool fog, int width, int height);
  void cull();
  void cullBatch(MeshBatch& batch, const std::array<Vec4, 6>& planes);
  void moveDistant(MeshBatch& batch, MeshBatch& distant);
  void nearestFirst(MeshBatch& batch) const;

  MeshLibrary& meshes_;
  PoseHistory poses_;
  FrameView view_;
  std::vector<MeshBatch> batches_;
  std::unordered_map<const Mesh*, size_t> batchOf_;
  // The blob shadows met, with where their objects are drawn; placed once the camera is known.
  struct FoundShadow {
    const BlobShadow* shadow;
    Vec3 position;
  };
  std::vector<FoundShadow> shadows_;
};

}  // namespace plat
