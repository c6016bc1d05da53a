#include "platform/render/render_queue.h"

#include <algorithm>
#include <array>
#include <optional>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/animation/animation.h"
#include "platform/core/component_type.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/render/atmosphere.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/camera.h"
#include "platform/render/directional_light.h"
#include "platform/render/joint_pose_blend.h"
#include "platform/render/mesh_renderer.h"

namespace plat {

namespace {

glm::mat4 localMatrix(PoseHistory::Placement placement, const JointPose* pose) {
  if (pose) {
    placement.position += pose->offset;
    placement.rotation = placement.rotation * eulerToQuat(pose->rotation);
  }
  // Translation times rotation times scale, written out: the rotation's columns scaled.
  glm::mat4 m = glm::mat4_cast(placement.rotation);
  for (int axis = 0; axis < 3; ++axis)
    m[axis] *= placement.scale[axis];
  m[3] = Vec4(placement.position, 1);
  return m;
}

Color scaled(Color c, float f) {
  return {c.r * f, c.g * f, c.b * f, c.a};
}

// The six planes of the view volume (a x + b y + c z + d >= 0 inside), from the combined matrix.
std::array<Vec4, 6> frustumPlanes(const glm::mat4& m) {
  const glm::mat4 t = glm::transpose(m);
  std::array<Vec4, 6> planes{t[3] + t[0], t[3] - t[0], t[3] + t[1],
                             t[3] - t[1], t[3] + t[2], t[3] - t[2]};
  for (Vec4& p : planes)
    p /= glm::length(Vec3(p));
  return planes;
}

// Where a placed instance puts the point `local` of its mesh.
Vec3 placed(const MeshInstance& m, const Vec4& local) {
  return {glm::dot(m.rows[0], local), glm::dot(m.rows[1], local), glm::dot(m.rows[2], local)};
}

// Whether `camera` is drawn rather than the one found so far.
bool deeper(const Camera& camera, const Camera* found) {
  return !found || camera.depth > found->depth;
}

}  // namespace

// The scene's view objects, as the traversal meets them.
struct RenderQueue::Found {
  const Camera* camera = nullptr;
  const Object* cameraObject = nullptr;  // a camera, or else the object tagged "MainCamera"
  glm::mat4 cameraWorld{1};              // where it is drawn from
  const DirectionalLight* light = nullptr;
  const Atmosphere* atmosphere = nullptr;
};

void RenderQueue::gather(const Scene& scene, bool fog, int width, int height, float blend) {
  for (MeshBatch& batch : batches_)
    batch.instances.clear();
  shadows_.clear();
  Found found;
  for (const auto& object : scene.objects())
    if (object->isAlive() && !object->parent() && object->activeInHierarchy())
      visit(*object, glm::mat4(1), nullptr, blend, found);
  setView(found, fog, width, height);
  addShadows();
  cull();
}

void RenderQueue::visit(const Object& object, const glm::mat4& parentWorld, Animation* player,
                        float blend, Found& found) {
  std::optional<JointPose> pose;
  if (player) pose = blendJointPose(*player, object.name());
  const glm::mat4 local = localMatrix(poses_.placement(object, blend), pose ? &*pose : nullptr);
  const glm::mat4 world = object.parent() ? parentWorld * local : local;

  // One pass over the components, telling the kinds apart by their type descriptors.
  static const ComponentType& kRenderer = componentType<MeshRenderer>();
  static const ComponentType& kCamera = componentType<Camera>();
  static const ComponentType& kLight = componentType<DirectionalLight>();
  static const ComponentType& kAtmosphere = componentType<Atmosphere>();
  static const ComponentType& kPlayer = componentType<Animation>();
  static const ComponentType& kShadow = componentType<BlobShadow>();
  for (const auto& component : object.components()) {
    if (!component->isActiveAndEnabled()) continue;
    const ComponentType* type = &component->type();
    if (type == &kRenderer) {
      auto& renderer = static_cast<MeshRenderer&>(*component);
      if (renderer.mesh) addInstance(*renderer.mesh, world, renderer.tint(Vec3(world[3])));
    } else if (type == &kCamera && deeper(static_cast<const Camera&>(*component), found.camera)) {
      found.camera = static_cast<const Camera*>(component.get());
      found.cameraObject = &object;
      found.cameraWorld = world;
    } else if (type == &kLight && !found.light) {
      found.light = static_cast<const DirectionalLight*>(component.get());
    } else if (type == &kAtmosphere && !found.atmosphere) {
      found.atmosphere = static_cast<const Atmosphere*>(component.get());
    } else if (type == &kShadow) {
      auto& shadow = static_cast<const BlobShadow&>(*component);
      if (shadow.mesh) shadows_.push_back({&shadow, Vec3(world[3])});
    } else if (type == &kPlayer) {
      player = static_cast<Animation*>(component.get());  // it poses the joints below
    }
  }
  if (!found.cameraObject && object.compareTag("MainCamera")) {
    found.cameraObject = &object;
    found.cameraWorld = world;
  }

  for (const Object* child : object.children())
    if (child->isAlive() && child->activeInHierarchy()) visit(*child, world, player, blend, found);
}

void RenderQueue::addInstance(const Mesh& mesh, const glm::mat4& world, Color tint) {
  auto it = batchOf_.find(&mesh);
  if (it == batchOf_.end()) {
    // The distant version gets its batch too, for the instances culling moves there.
    if (const Mesh* distant = meshes_.distantVersion(mesh)) addBatch(*distant);
    it = addBatch(mesh);
  }
  MeshInstance instance;
  for (int row = 0; row < 3; ++row)
    instance.rows[row] = Vec4(world[0][row], world[1][row], world[2][row], world[3][row]);
  instance.tint = tint;
  batches_[it->second].instances.push_back(instance);
}

// Shadows lie flat under their objects, whatever way these are turned; those beyond their reach
// of the camera are left out.
void RenderQueue::addShadows() {
  if (!view_.hasCamera) return;
  for (const FoundShadow& found : shadows_) {
    const BlobShadow& shadow = *found.shadow;
    const float width = shadow.widthAt(found.position.y - shadow.groundHeight);
    const Vec3 ground(found.position.x, shadow.groundHeight + BlobShadow::kLift, found.position.z);
    const Vec3 away = ground - view_.cameraPosition;
    if (width <= 0 || glm::dot(away, away) > shadow.reach * shadow.reach) continue;
    const glm::mat4 world = glm::scale(glm::translate(glm::mat4(1), ground), Vec3(width, 1, width));
    addInstance(*shadow.mesh, world, Color{1, 1, 1, 1});
  }
}

std::unordered_map<const Mesh*, size_t>::iterator RenderQueue::addBatch(const Mesh& mesh) {
  // Small meshes first, the road last: what stands on the ground hides ground that then need
  // not be shaded.
  const float radius = meshes_.geometry(mesh).boundingRadius();
  auto at = std::find_if(batches_.begin(), batches_.end(), [&](const MeshBatch& b) {
    return meshes_.geometry(*b.mesh).boundingRadius() > radius;
  });
  batches_.insert(at, MeshBatch{&mesh, {}});
  batchOf_.clear();
  for (size_t i = 0; i < batches_.size(); ++i)
    batchOf_[batches_[i].mesh] = i;
  return batchOf_.find(&mesh);
}

void RenderQueue::setView(const Found& found, bool fog, int width, int height) {
  static const DirectionalLight kDefaultLight;
  static const Atmosphere kDefaultAtmosphere;
  static const Camera kDefaultCamera;
  const DirectionalLight& light = found.light ? *found.light : kDefaultLight;
  const Atmosphere& atmosphere = found.atmosphere ? *found.atmosphere : kDefaultAtmosphere;
  const Camera& camera = found.camera ? *found.camera : kDefaultCamera;

  view_.lightDirection = found.light ? glm::normalize(found.light->object().forward())
                                     : glm::normalize(eulerToQuat({50, -30, 0}) * Vec3(0, 0, 1));
  view_.lightColor = scaled(light.color, light.intensity);
  view_.ambient = light.ambient;
  view_.skyZenith = atmosphere.skyZenith;
  view_.skyHorizon = atmosphere.skyHorizon;
  view_.ground = atmosphere.ground;
  view_.fog = fog;
  view_.fogStart = atmosphere.fogStart;
  view_.fogEnd = atmosphere.fogEnd;
  view_.nearClip = camera.nearClipPlane;
  view_.farClip = camera.farClipPlane;

  view_.hasCamera = found.cameraObject != nullptr;
  if (!view_.hasCamera) return;
  const glm::mat4& eye = found.cameraWorld;
  const Vec3 right = glm::normalize(Vec3(eye[0])), up = glm::normalize(Vec3(eye[1])),
             ahead = glm::normalize(Vec3(eye[2]));
  view_.cameraPosition = Vec3(eye[3]);
  // View space looks down -z with x to the right: rows right, up and -ahead. The world's axes are
  // left-handed (x right, y up, z ahead), so this mirrors: front faces turn clockwise on screen.
  glm::mat4 v(1);
  for (int col = 0; col < 3; ++col) {
    v[col][0] = right[col];
    v[col][1] = up[col];
    v[col][2] = -ahead[col];
  }
  v[3] = Vec4(-glm::dot(right, view_.cameraPosition), -glm::dot(up, view_.cameraPosition),
              glm::dot(ahead, view_.cameraPosition), 1);
  view_.view = v;
  const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
  view_.projection = glm::perspective(glm::radians(camera.fieldOfView), aspect,
                                      camera.nearClipPlane, camera.farClipPlane);
  view_.viewProjection = view_.projection * view_.view;
  view_.inverseViewProjection = glm::inverse(view_.viewProjection);
}

void RenderQueue::cull() {
  if (!view_.hasCamera) {
    for (MeshBatch& batch : batches_)
      batch.instances.clear();
    return;
  }
  const std::array<Vec4, 6> planes = frustumPlanes(view_.viewProjection);
  for (MeshBatch& batch : batches_) {
    cullBatch(batch, planes);
    if (const Mesh* distant = meshes_.distantVersion(*batch.mesh))
      moveDistant(batch, batches_[batchOf_.at(distant)]);
  }
  for (MeshBatch& batch : batches_)
    nearestFirst(batch);
}

// What is drawn first hides what lies behind it from the depth test, which then spares the
// hidden pixels their shading and writes.
void RenderQueue::nearestFirst(MeshBatch& batch) const {
  const Vec3 eye = view_.cameraPosition;
  auto distance = [&](const MeshInstance& m) {
    const Vec3 away = Vec3(m.rows[0].w, m.rows[1].w, m.rows[2].w) - eye;
    return glm::dot(away, away);
  };
  std::sort(
      batch.instances.begin(), batch.instances.end(),
      [&](const MeshInstance& a, const MeshInstance& b) { return distance(a) < distance(b); });
}

void RenderQueue::cullBatch(MeshBatch& batch, const std::array<Vec4, 6>& planes) {
  const MeshGeometry& geometry = meshes_.geometry(*batch.mesh);
  const Vec4 centre(geometry.boundsCentre(), 1);
  const float radius = geometry.boundingRadius();
  auto outside = [&](const MeshInstance& m) {
    const Vec3 c = placed(m, centre);
    const float stretch = std::max({glm::length(Vec3(m.rows[0].x, m.rows[1].x, m.rows[2].x)),
                                    glm::length(Vec3(m.rows[0].y, m.rows[1].y, m.rows[2].y)),
                                    glm::length(Vec3(m.rows[0].z, m.rows[1].z, m.rows[2].z))});
    if (stretch == 0) return true;  // shrunk to a point (a burst that is over): nothing to see
    for (const Vec4& p : planes)
      if (glm::dot(Vec3(p), c) + p.w < -radius * stretch) return true;
    return false;
  };
  auto& list = batch.instances;
  list.erase(std::remove_if(list.begin(), list.end(), outside), list.end());
}

// Instances whose mesh centre lies beyond the detail distance go to the distant version's batch;
// the near ones keep their order.
void RenderQueue::moveDistant(MeshBatch& batch, MeshBatch& distant) {
  const Vec4 centre(meshes_.geometry(*batch.mesh).boundsCentre(), 1);
  const float reach = batch.mesh->detailDistance;
  auto& list = batch.instances;
  size_t kept = 0;
  for (const MeshInstance& m : list) {
    const Vec3 away = placed(m, centre) - view_.cameraPosition;
    if (glm::dot(away, away) > reach * reach)
      distant.instances.push_back(m);
    else
      list[kept++] = m;
  }
  list.resize(kept);
}

size_t RenderQueue::instanceCount() const {
  size_t n = 0;
  for (const MeshBatch& batch : batches_)
    n += batch.instances.size();
  return n;
}

}  // namespace plat
