#include "platform/render/gl/renderer.h"

#include "platform/core/engine.h"

namespace plat::gl {

bool Renderer::init(std::string& error) {
  gpu_ = std::make_unique<Gpu>(meshes_, setup_);
  return gpu_->scene.init(setup_.desktopGl, error) && gpu_->ui.init(setup_.desktopGl, error) &&
         gpu_->bodyFont.load(setup_.fonts.body, setup_.bakedFontFolder, error) &&
         gpu_->displayFont.load(setup_.fonts.display, setup_.bakedFontFolder, error);
}

void Renderer::draw(Engine& engine, int width, int height, float blend) {
  drawCalls_ = 0;
  if (!gpu_) return;
  clear(engine, width, height, blend);
  drawCalls_ = gpu_->scene.draw(queue_);
  gpu_->picture.resolve();

  UiPass& ui = gpu_->ui;
  ui.begin(width, height);
  engine.ui().retained().draw(engine.scene(), {width, height, engine.screen().insets},
                              retainedDraws_);
  ui.add(retainedDraws_, UiPass::Source::Retained);
  ui.add(engine.ui().immediate().drawList(), UiPass::Source::Immediate);
  drawCalls_ += ui.end();
}

void Renderer::drawFloor(Engine& engine, int width, int height) {
  drawCalls_ = 0;
  if (!gpu_) return;
  clear(engine, width, height, 1);
  gpu_->scene.drawFloor(queue_.view());
  drawCalls_ = 1;
  gpu_->picture.resolve();
}

void Renderer::clear(Engine& engine, int width, int height, float blend) {
  queue_.gather(engine.scene(), engine.render().fog, width, height, blend);
  gpu_->picture.begin(width, height, renderScale_);
  // With a camera the sky covers the picture but for its plain-ground rows, which the clear
  // colours; without one the picture is the horizon colour.
  const FrameView& view = queue_.view();
  const Color clear = view.hasCamera ? view.ground : view.skyHorizon;
  glClearColor(clear.r, clear.g, clear.b, 1);
  glDepthMask(GL_TRUE);
  // Stencil goes with depth although nothing uses it: where the buffer has stencil bits, a clear
  // that leaves them is a slow masked fill of every pixel.
  glStencilMask(0xFF);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace plat::gl
