/*
 * Draws the 3D part of a frame from a gathered queue: batches of instanced meshes first, then the
 * sky behind them. Mesh geometry is uploaded at first use and kept, while instance data is sent
 * anew each frame into one buffer that all batches share. Lighting and fog are worked out in the
 * vertex shader, from uniforms that useMeshProgram sets for both draw and drawFloor. init must
 * succeed before anything is drawn, as it builds the programs and the buffers.
 */
#include "platform/render/gl/scene_pass.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/sky_grid.h"

namespace plat::gl {

namespace {

// These numbers are the layout locations written in the mesh vertex shader; a change in one place
// needs the same change in the other.
enum Attribute : GLuint { kPosition, kNormal, kColor, kRow0, kRow1, kRow2, kTint };

// The three rows are the top of the object-to-world matrix, so each dot product gives one world
// coordinate. The vertex colour's alpha is no opacity but the share of tint taken: 0 keeps the
// colour, 1 multiplies it fully by the tint. Fog grows with the distance along the view direction,
// not the straight distance to the point. With fog from 40 to 120, uFog is (40, 1/80), and a
// corner 80 ahead is half fogged.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aRow0;
layout(location = 4) in vec4 aRow1;
layout(location = 5) in vec4 aRow2;
layout(location = 6) in vec4 aTint;
uniform mat4 uViewProjection;
uniform vec3 uCamera;
uniform vec3 uAhead;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uFogColor;
uniform vec2 uFog;  // start, 1 / (end - start)
out vec3 vColor;
void main() {
  vec4 p = vec4(aPosition, 1.0);
  vec3 world = vec3(dot(aRow0, p), dot(aRow1, p), dot(aRow2, p));
  vec3 n = normalize(vec3(dot(aRow0.xyz, aNormal), dot(aRow1.xyz, aNormal),
                          dot(aRow2.xyz, aNormal)));
  float diffuse = max(dot(n, -uLightDirection), 0.0);
  vec3 lit = aColor.rgb * mix(vec3(1.0), aTint.rgb, aColor.a) * (uAmbient + uLightColor * diffuse);
  float fog = clamp((dot(world - uCamera, uAhead) - uFog.x) * uFog.y, 0.0, 1.0);
  vColor = mix(lit, uFogColor, fog);
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Everything is worked out per corner (meshes keep their faces short for the fog): a software
// rasteriser spends most of a frame here, once per pixel.
const char* const kMeshFragment = R"(
precision mediump float;
in vec3 vColor;
out vec4 fragColor;
void main() {
  fragColor = vec4(vColor, 1.0);
}
)";

// The sky grid (see sky_grid.h), drawn without buffers from the vertex number; the rows are fine
// enough for the gradient's bend above the horizon.
const char* const kSkyVertex = R"(
const ivec2 kCorners[6] = ivec2[6](ivec2(0, 0), ivec2(1, 0), ivec2(1, 1), ivec2(0, 0),
                                   ivec2(1, 1), ivec2(0, 1));
uniform ivec2 uGrid;  // columns, rows
uniform float uGroundFade;
uniform mat4 uInverseViewProjection;
uniform vec3 uCamera;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
out vec3 vColor;
void main() {
  int cell = gl_VertexID / 6;
  ivec2 at = ivec2(cell % uGrid.x, cell / uGrid.x) + kCorners[gl_VertexID % 6];
  vec2 corner = vec2(at) / vec2(uGrid) * 2.0 - 1.0;
  vec4 far = uInverseViewProjection * vec4(corner, 1.0, 1.0);
  vec3 ray = normalize(far.xyz / far.w - uCamera);
  vec3 sky = mix(uHorizon, uZenith, pow(clamp(ray.y, 0.0, 1.0), 0.6));
  vec3 below = mix(uHorizon, uGround, clamp(-ray.y * uGroundFade, 0.0, 1.0));
  vColor = ray.y >= 0.0 ? sky : below;
  gl_Position = vec4(corner, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(
precision mediump float;
in vec3 vColor;
out vec4 fragColor;
void main() {
  fragColor = vec4(vColor, 1.0);
}
)";

Vec3 rgb(Color c) {
  return {c.r, c.g, c.b};
}

}  // namespace

ScenePass::~ScenePass() {
  for (auto& [mesh, gpu] : gpuMeshes_) {
    glDeleteVertexArrays(1, &gpu.vertexArray);
    glDeleteBuffers(1, &gpu.vertexBuffer);
    glDeleteBuffers(1, &gpu.indexBuffer);
  }
  if (skyVertexArray_) glDeleteVertexArrays(1, &skyVertexArray_);
  if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
  if (floorVertexArray_) glDeleteVertexArrays(1, &floorVertexArray_);
  if (floorVertexBuffer_) glDeleteBuffers(1, &floorVertexBuffer_);
}

bool ScenePass::init(bool desktopGl, std::string& error) {
  if (!meshProgram_.build(kMeshVertex, kMeshFragment, desktopGl, error)) return false;
  if (!skyProgram_.build(kSkyVertex, kSkyFragment, desktopGl, error)) return false;
  const ShaderProgram& m = meshProgram_;
  // Filled by position: the names must stay in the order of the struct's members, or values reach
  // the wrong uniforms without any error. The same holds for the sky's list below.
  mesh_ = {m.uniform("uViewProjection"), m.uniform("uCamera"),     m.uniform("uAhead"),
           m.uniform("uLightDirection"), m.uniform("uLightColor"), m.uniform("uAmbient"),
           m.uniform("uFogColor"),       m.uniform("uFog")};
  const ShaderProgram& k = skyProgram_;
  sky_ = {k.uniform("uGrid"),   k.uniform("uGroundFade"), k.uniform("uInverseViewProjection"),
          k.uniform("uCamera"), k.uniform("uZenith"),     k.uniform("uHorizon"),
          k.uniform("uGround")};
  // This vertex array stays empty, because the sky shader derives its corners from the vertex
  // number. One is still bound for the draw, as a desktop core context requires.
  glGenVertexArrays(1, &skyVertexArray_);
  glGenBuffers(1, &instanceBuffer_);
  glGenVertexArrays(1, &floorVertexArray_);
  glGenBuffers(1, &floorVertexBuffer_);
  glBindVertexArray(floorVertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, floorVertexBuffer_);
  // Only the position comes from a buffer here. The other attributes stay disabled and take the
  // constant values that drawFloor sets.
  glEnableVertexAttribArray(kPosition);
  glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(Vec3), nullptr);
  glBindVertexArray(0);
  return true;
}

// Meshes are recognised by address and their geometry is read once. Later changes to a mesh
// already uploaded would not show, and its buffers stay until this pass is destroyed.
const ScenePass::GpuMesh& ScenePass::upload(const Mesh& mesh) {
  auto it = gpuMeshes_.find(&mesh);
  if (it != gpuMeshes_.end()) return it->second;
  const MeshGeometry& geometry = meshes_.geometry(mesh);
  GpuMesh gpu;
  gpu.indexCount = static_cast<GLsizei>(geometry.indices.size());
  glGenVertexArrays(1, &gpu.vertexArray);
  glGenBuffers(1, &gpu.vertexBuffer);
  glGenBuffers(1, &gpu.indexBuffer);
  glBindVertexArray(gpu.vertexArray);
  // The vertex array records the index buffer binding, so it has to be bound first; draw then
  // needs to bind only the vertex array.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(geometry.indices.size() * sizeof(uint32_t)),
               geometry.indices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(geometry.vertices.size() * sizeof(MeshVertex)),
               geometry.vertices.data(), GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
  glEnableVertexAttribArray(kPosition);
  glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(kNormal);
  glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(kColor);
  // Normalised: a stored byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<const void*>(offsetof(MeshVertex, color)));
  // A divisor of 1 advances these once per instance instead of per vertex. Their pointers are left
  // to draw, since they depend on where a batch starts in the shared buffer.
  for (GLuint a : {kRow0, kRow1, kRow2, kTint}) {
    glEnableVertexAttribArray(a);
    glVertexAttribDivisor(a, 1);
  }
  glBindVertexArray(0);
  return gpuMeshes_.emplace(&mesh, gpu).first->second;
}

// Packs the batches end to end in the queue's order. draw finds them again by counting in the same
// way, so both loops must visit the same batches and skip the same empty ones.
void ScenePass::uploadInstances(const RenderQueue& queue) {
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  const size_t count = queue.instanceCount();
  // Grows to twice the need, at least 1024, and does not shrink: 100 instances first reserve 1024,
  // and a later 1500 reserve 3000.
  if (count > instanceCapacity_) instanceCapacity_ = std::max<size_t>(count * 2, 1024);
  // A fresh store each frame, so the driver need not wait for last frame's draws.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(MeshInstance)),
               nullptr, GL_STREAM_DRAW);
  size_t first = 0;
  for (const MeshBatch& batch : queue.batches()) {
    if (batch.instances.empty()) continue;
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first * sizeof(MeshInstance)),
                    static_cast<GLsizeiptr>(batch.instances.size() * sizeof(MeshInstance)),
                    batch.instances.data());
    first += batch.instances.size();
  }
}

// Returns the number of draw calls: one for each batch that is not empty, plus one for the sky.
// Without a camera nothing is drawn and the result is 0.
int ScenePass::draw(const RenderQueue& queue) {
  const FrameView& view = queue.view();
  if (!view.hasCamera) return 0;
  glEnable(GL_DEPTH_TEST);
  // The sky lies at depth 1, the value the depth buffer is cleared to by default, so a strict
  // less-than test would reject it everywhere.
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  uploadInstances(queue);
  useMeshProgram(view);

  int draws = 0;
  size_t first = 0;
  const auto stride = static_cast<GLsizei>(sizeof(MeshInstance));
  for (const MeshBatch& batch : queue.batches()) {
    if (batch.instances.empty()) continue;
    // Comes before the two binds below, because a first upload leaves its own vertex buffer bound
    // and no vertex array.
    const GpuMesh& gpu = upload(*batch.mesh);
    glBindVertexArray(gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // ES 3.0 has no draw call with a base instance, so the batch's start goes into the attribute
    // pointers. After a batch of 3 instances, the next one begins at 3 * sizeof(MeshInstance). The
    // rows are read at 0, 16 and 32 bytes from there, so they must come first in MeshInstance, in
    // this order.
    const size_t base = first * sizeof(MeshInstance);
    for (GLuint row = 0; row < 3; ++row)
      glVertexAttribPointer(kRow0 + row, 4, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(base + row * sizeof(Vec4)));
    glVertexAttribPointer(kTint, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + offsetof(MeshInstance, tint)));
    glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch.instances.size()));
    first += batch.instances.size();
    ++draws;
  }
  glBindVertexArray(0);
  // The sky last, behind everything at the far plane: the depth test leaves it only the pixels
  // nothing covers. The whole frame goes to the rasteriser's workers at once, in the swap: every
  // hand-over wakes them all, which costs this thread more than it saves.
  drawSky(view);
  return draws + 1;
}

// Covers the picture with two triangles through the mesh program, using the given view as it
// stands. Without a camera it does nothing.
void ScenePass::drawFloor(const FrameView& view) {
  if (!view.hasCamera) return;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  useMeshProgram(view);
  // Has to follow useMeshProgram, which turns culling on: these corners run anticlockwise on the
  // screen, which counts as the back here.
  glDisable(GL_CULL_FACE);
  // The picture's corners half-way into the depth range, back in the world, so that the light
  // and the fog are worked out as for any mesh.
  std::array<Vec3, 6> corners;
  constexpr std::array<Vec2, 6> kClip = {{{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}}};
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec4 world = view.inverseViewProjection * Vec4(kClip[i], 0, 1);
    // Dividing by w undoes the perspective; without it the points would not be world positions.
    corners[i] = Vec3(world) / world.w;
  }
  glBindVertexArray(floorVertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, floorVertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners.data(), GL_STREAM_DRAW);
  // Constants in place of arrays: a normal pointing up, a grey whose alpha of 0 ignores the tint,
  // and the rows of an identity matrix, as the corners are already in the world.
  glVertexAttrib3f(kNormal, 0, 1, 0);
  glVertexAttrib4f(kColor, 0.5f, 0.5f, 0.5f, 0);
  glVertexAttrib4f(kRow0, 1, 0, 0, 0);
  glVertexAttrib4f(kRow1, 0, 1, 0, 0);
  glVertexAttrib4f(kRow2, 0, 0, 1, 0);
  glVertexAttrib4f(kTint, 1, 1, 1, 1);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
  glBindVertexArray(0);
}

// Sets the depth writing and culling that meshes need as well as the uniforms, because drawSky and
// drawFloor change that state.
void ScenePass::useMeshProgram(const FrameView& view) {
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // the view mirrors the world's left-handed axes
  meshProgram_.use();
  // glm indexes by column and then row, so this picks the view matrix's third row, the camera's
  // backward axis in the world. Negated, it points where the camera looks.
  const Vec3 ahead = -Vec3(view.view[0][2], view.view[1][2], view.view[2][2]);
  glUniformMatrix4fv(mesh_.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  glUniform3fv(mesh_.camera, 1, glm::value_ptr(view.cameraPosition));
  glUniform3fv(mesh_.ahead, 1, glm::value_ptr(ahead));
  glUniform3fv(mesh_.lightDirection, 1, glm::value_ptr(view.lightDirection));
  const Vec3 light = rgb(view.lightColor), ambient = rgb(view.ambient), fog = rgb(view.skyHorizon);
  glUniform3fv(mesh_.lightColor, 1, glm::value_ptr(light));
  glUniform3fv(mesh_.ambient, 1, glm::value_ptr(ambient));
  glUniform3fv(mesh_.fogColor, 1, glm::value_ptr(fog));
  // With the fog off, it starts beyond anything drawn.
  const float fogStart = view.fog ? view.fogStart : 1e30f;
  // The slope divides by the distance between the two ends, so they must differ; 40 and 120 give
  // 0.0125. With the fog off, the huge start makes the shader's product negative, and its clamp
  // turns that into 0.
  glUniform2f(mesh_.fog, fogStart, 1.0f / (view.fogEnd - view.fogStart));
}

// Expects the depth test that draw has set up. It tests depth but does not write it, as nothing
// needs to be hidden behind the sky.
void ScenePass::drawSky(const FrameView& view) {
  glDepthMask(GL_FALSE);
  // The grid's triangles run anticlockwise, and with clockwise faces as the front, culling would
  // remove the whole sky.
  glDisable(GL_CULL_FACE);
  skyProgram_.use();
  glUniform2i(sky_.grid, SkyGrid::kColumns, SkyGrid::kRows);
  glUniform1f(sky_.groundFade, SkyGrid::kGroundFade);
  glUniformMatrix4fv(sky_.inverseViewProjection, 1, GL_FALSE,
                     glm::value_ptr(view.inverseViewProjection));
  glUniform3fv(sky_.camera, 1, glm::value_ptr(view.cameraPosition));
  const Vec3 zenith = rgb(view.skyZenith), horizon = rgb(view.skyHorizon),
             ground = rgb(view.ground);
  glUniform3fv(sky_.zenith, 1, glm::value_ptr(zenith));
  glUniform3fv(sky_.horizon, 1, glm::value_ptr(horizon));
  glUniform3fv(sky_.ground, 1, glm::value_ptr(ground));
  glBindVertexArray(skyVertexArray_);
  // The rows that show plain ground are left to the picture's clear colour (see Renderer::draw).
  constexpr GLint kCellsPerRow = SkyGrid::kColumns * 6;
  // Row 0 is the lowest on the screen, so skipping vertices from the start leaves out the bottom
  // rows. The vertex number begins at `first`, not at 0, so the remaining cells keep their places.
  // If 2 rows are plain ground, drawing starts at cell 2 * kColumns.
  const GLint first = SkyGrid::groundRows(view) * kCellsPerRow;
  glDrawArrays(GL_TRIANGLES, first, SkyGrid::kRows * kCellsPerRow - first);
  glBindVertexArray(0);
  // The depth mask also governs glClear, so leaving it off could keep a later clear from resetting
  // the depth.
  glDepthMask(GL_TRUE);
}

}  // namespace plat::gl
