#pragma once
// Draws the running engine's frame into the current GL context: the 3D scene (meshes, light,
// fog, sky) into its own picture (multisampled, and smaller than the window when frames run
// long), resolved into the window's framebuffer, then on top of it, at the window's resolution,
// the retained interface and the immediate-mode pass.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/gl/font_atlas.h"
#include "platform/render/gl/scene_pass.h"
#include "platform/render/gl/scene_picture.h"
#include "platform/render/gl/texture_cache.h"
#include "platform/render/gl/ui_pass.h"
#include "platform/render/mesh_library.h"
#include "platform/render/render_queue.h"
#include "platform/ui/draw_list.h"

namespace plat {
class Engine;
class Scene;
}  // namespace plat

namespace plat::gl {

// The interface's TrueType fonts.
struct FontFiles {
  std::filesystem::path body;     // running text
  std::filesystem::path display;  // titles, buttons and counters
};

// The fonts shipped in the assets folder `assets`.
inline FontFiles shippedFontFiles(const std::filesystem::path& assets) {
  return {assets / "fonts/DejaVuSans.ttf", assets / "fonts/DejaVuSans-Bold.ttf"};
}

struct RendererSetup {
  bool desktopGl = false;  // a desktop OpenGL 3.3 context, not ES 3.0
  FontFiles fonts;
  std::filesystem::path bakedFontFolder;            // their baked versions, if any (font_bake.h)
  std::vector<std::filesystem::path> pictureRoots;  // where texture files are looked for
  int samples = 4;  // per pixel, for anti-aliased edges (at most what the context offers)
};

class Renderer {
 public:
  explicit Renderer(const RendererSetup& setup) : setup_(setup), queue_(meshes_) {}

  // Compiles the shaders and loads the fonts in the current context; false with the reason in
  // `error`. Called again once a lost context is back (meshes and pictures are uploaded again as
  // they are drawn).
  bool init(std::string& error);
  // Lets go of everything in the context, when it was lost: until the next init nothing is drawn.
  void release() { gpu_.reset(); }
  // Draws the engine's last frame at `width` x `height` pixels, what moves `blend` of the way
  // from where keepPoses found it (see RenderQueue::gather).
  void draw(Engine& engine, int width, int height, float blend = 1);
  // Keeps where everything stands, before the last tick ahead of a drawn frame.
  void keepPoses(const Scene& scene) { queue_.keepPoses(scene); }
  // Clears as draw() does and covers the picture with one quad of the scene's shader, lit and
  // fogged from the last drawn frame's camera: the floor a benchmark holds a frame against, the
  // driver's least work for a frame (the scene is not gathered again).
  void drawFloor(int width, int height);

  // The share of the window's resolution the 3D picture is drawn at from the next frame on
  // (RenderScale::kLowest to 1); the interface is always drawn at the window's own.
  void setRenderScale(float scale) { renderScale_ = scale; }
  // The share the last frame's 3D picture was drawn at (1 where the context cannot scale it).
  float renderScale() const { return gpu_ ? gpu_->picture.scale() : 1; }

  // Draw calls of the last frame.
  int drawCalls() const { return drawCalls_; }
  // Samples per pixel of the frames drawn (1: no anti-aliasing).
  int samples() const { return gpu_ ? gpu_->picture.samples() : 1; }
  const RenderQueue& queue() const { return queue_; }
  // The texts of the last frame's interface that are not faded out, in drawing order (also where
  // they are cut away or off the screen), measured with the fonts
  // they are drawn in (none before init).
  std::vector<TextBox> textBoxes(Engine& engine) const;

 private:
  // Everything that lives in the GL context.
  struct Gpu {
    Gpu(MeshLibrary& meshes, const RendererSetup& setup)
        : picture(setup.samples),
          scene(meshes),
          textures(setup.pictureRoots),
          ui(bodyFont, displayFont, textures) {}
    ScenePicture picture;
    ScenePass scene;
    FontAtlas bodyFont;
    FontAtlas displayFont;
    TextureCache textures;
    UiPass ui;
  };
  // Clears the 3D picture for the gathered view; it is drawn into from then on.
  void clear(int width, int height);
  // Clears the window's own framebuffer instead, for a frame without a 3D picture.
  void clearWindow(int width, int height);
  // Clears what is bound to the gathered view's colour.
  void clearBound();

  RendererSetup setup_;
  MeshLibrary meshes_;
  RenderQueue queue_;
  std::unique_ptr<Gpu> gpu_;
  DrawList retainedDraws_;
  float renderScale_ = 1;
  int drawCalls_ = 0;
};

}  // namespace plat::gl
