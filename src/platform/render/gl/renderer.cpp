#include "platform/render/gl/renderer.h"

#include "platform/core/engine.h"

namespace plat::gl {

namespace {

// Where the letters of `c` lie: from its rectangle's top-left corner, or the block of lines
// centred on it (a box's caption, a centred text), as the interface pass places them.
Rect textExtent(const FontAtlas& font, const DrawCommand& c) {
  const float size = static_cast<float>(c.fontSize > 0 ? c.fontSize : UiPass::kDefaultFontSize);
  const Vec2 measured = font.measure(c.text, size);
  const Rect extent{c.rect.x, c.rect.y, measured.x,
                    measured.y * font.lineHeight() * size / FontAtlas::kBakedSize};
  if (c.kind == DrawCommand::Kind::Text && c.align == TextAlign::Left) return extent;
  return {c.rect.x + (c.rect.width - extent.width) / 2,
          c.rect.y + (c.rect.height - extent.height) / 2, extent.width, extent.height};
}

}  // namespace

bool Renderer::init(std::string& error) {
  gpu_ = std::make_unique<Gpu>(meshes_, setup_);
  return gpu_->scene.init(setup_.desktopGl, error) && gpu_->ui.init(setup_.desktopGl, error) &&
         gpu_->bodyFont.load(setup_.fonts.body, setup_.bakedFontFolder, error) &&
         gpu_->displayFont.load(setup_.fonts.display, setup_.bakedFontFolder, error);
}

void Renderer::draw(Engine& engine, int width, int height, float blend) {
  drawCalls_ = 0;
  if (!gpu_) return;
  queue_.gather(engine.scene(), engine.render().fog, width, height, blend);
  engine.ui().retained().draw(engine.scene(), {width, height, engine.screen().insets},
                              retainedDraws_);
  // Behind a full-screen backdrop (the first frames, while the world is built) the 3D picture
  // is neither drawn nor made: the window's framebuffer is cleared for the interface alone.
  if (coversScreen(retainedDraws_, width, height)) {
    clearWindow(width, height);
  } else {
    clear(width, height);
    drawCalls_ = gpu_->scene.draw(queue_);
    gpu_->picture.resolve();
  }

  UiPass& ui = gpu_->ui;
  ui.begin(width, height);
  ui.add(retainedDraws_, UiPass::Source::Retained);
  ui.add(engine.ui().immediate().drawList(), UiPass::Source::Immediate);
  drawCalls_ += ui.end();
}

std::vector<TextBox> Renderer::textBoxes(Engine& engine) const {
  std::vector<TextBox> boxes;
  if (!gpu_) return boxes;
  for (const DrawList* list : {&retainedDraws_, &engine.ui().immediate().drawList()})
    for (const DrawCommand& c : *list) {
      if (c.text.empty() || c.color.a <= 0) continue;
      const FontAtlas& font = c.face == FontFace::Display ? gpu_->displayFont : gpu_->bodyFont;
      boxes.push_back({c.text, textExtent(font, c)});
    }
  return boxes;
}

void Renderer::drawFloor(int width, int height) {
  drawCalls_ = 0;
  if (!gpu_) return;
  clear(width, height);
  gpu_->scene.drawFloor(queue_.view());
  drawCalls_ = 1;
  gpu_->picture.resolve();
}

void Renderer::clearWindow(int width, int height) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  clearBound();
}

void Renderer::clear(int width, int height) {
  gpu_->picture.begin(width, height, renderScale_);
  clearBound();
}

void Renderer::clearBound() {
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
