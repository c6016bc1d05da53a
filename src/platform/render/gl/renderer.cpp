#include "platform/render/gl/renderer.h"

#include "platform/core/engine.h"
#include <cstdlib>
#include <cstdio>

namespace plat::gl {

bool Renderer::init(std::string& error) {
  return scene_.init(setup_.desktopGl, error) && ui_.init(setup_.desktopGl, error) &&
         font_.load(setup_.fontFile, error);
}

void Renderer::draw(Engine& engine, int width, int height) {
  glViewport(0, 0, width, height);
  const FrameView& view = queue_.view();
  glClearColor(view.skyHorizon.r, view.skyHorizon.g, view.skyHorizon.b, 1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  queue_.gather(engine.scene(), engine.render().fog, width, height);
  drawCalls_ = getenv("NOSCENE") ? 0 : scene_.draw(queue_);

  ui_.begin(width, height);
  ui_.add(engine.ui().retained().draw(engine.scene(), width, height), UiPass::Source::Retained);
  ui_.add(engine.ui().immediate().drawList(), UiPass::Source::Immediate);
  drawCalls_ += ui_.end();
  if (getenv("COUNT")) { size_t t=0; for (auto& b: queue_.batches()) t += b.instances.size()*meshes_.geometry(*b.mesh).vertices.size(); fprintf(stderr,"inst %zu verts %zu\n", queue_.instanceCount(), t); for (auto& b: queue_.batches()) fprintf(stderr, "  %s %zu x %zu\n", b.mesh->name.c_str(), b.instances.size(), meshes_.geometry(*b.mesh).vertices.size());}
}

}  // namespace plat::gl
