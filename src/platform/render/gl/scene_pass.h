#pragma once
// The 3D pass: every gathered mesh batch as one instanced draw (lit by the directional light,
// fogged by view depth, both per corner), then the sky gradient in the pixels they leave.

#include <string>
#include <unordered_map>

#include "platform/render/gl/gl.h"
#include "platform/render/gl/shader_program.h"
#include "platform/render/mesh_library.h"
#include "platform/render/render_queue.h"

namespace plat::gl {

class ScenePass {
 public:
  explicit ScenePass(MeshLibrary& meshes) : meshes_(meshes) {}
  ScenePass(const ScenePass&) = delete;
  ScenePass& operator=(const ScenePass&) = delete;
  ~ScenePass();

  bool init(bool desktopGl, std::string& error);
  // Draws the queue's frame; returns the number of draw calls made.
  int draw(const RenderQueue& queue);
  // Covers the picture with one quad through the mesh shader, lit and fogged as the scene: the
  // least a frame of the scene can cost, which benchmarks compare it with.
  void drawFloor(const FrameView& view);

 private:
  struct GpuMesh {
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
  };
  const GpuMesh& upload(const Mesh& mesh);
  void uploadInstances(const RenderQueue& queue);
  void drawSky(const FrameView& view);
  // The mesh shader with the view's camera, light and fog; depth writes and back-face culling on.
  void useMeshProgram(const FrameView& view);

  // Uniform locations, looked up once.
  struct MeshUniforms {
    GLint viewProjection, camera, ahead, lightDirection, lightColor, ambient, fogColor, fog;
  };
  struct SkyUniforms {
    GLint grid, groundFade, inverseViewProjection, camera, zenith, horizon, ground;
  };

  MeshLibrary& meshes_;
  ShaderProgram meshProgram_;
  ShaderProgram skyProgram_;
  MeshUniforms mesh_{};
  SkyUniforms sky_{};
  GLuint skyVertexArray_ = 0;
  GLuint instanceBuffer_ = 0;
  size_t instanceCapacity_ = 0;  // in instances
  GLuint floorVertexArray_ = 0;
  GLuint floorVertexBuffer_ = 0;
  std::unordered_map<const Mesh*, GpuMesh> gpuMeshes_;
};

}  // namespace plat::gl
