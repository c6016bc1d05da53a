/*
 * Keeps an offscreen framebuffer with multisampled colour and depth, and copies its colour to the
 * window. A frame calls begin, draws, then calls resolve. Framebuffer name 0 stands for having no
 * target, and as it is also the window's own name in GL, the same drawing code works either way.
 */
#include "platform/render/gl/multisample_target.h"

#include <algorithm>

namespace plat::gl {

void MultisampleTarget::begin(int width, int height) {
  if (width <= 0 || height <= 0) return;  // a minimised window draws nothing anyway
  // Storage is remade only when the size changes. After one failure no further attempt is made,
  // and framebuffer_ stays 0, so the bind below selects the window.
  if (!failed_ && (width != width_ || height != height_)) {
    release();
    failed_ = !make(width, height);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

bool MultisampleTarget::make(int width, int height) {
  GLint most = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  // Asking for 4 where the context offers 2 gives 2; a result of 1 or less means no target is
  // made.
  samples_ = std::min(asked_, static_cast<int>(most));
  if (samples_ <= 1) return false;
  width_ = width;
  height_ = height;
  // A resolve needs the window's own colour format: a page's canvas drawn without alpha has none.
  GLint alphaBits = 0;
  glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
  const GLenum format = alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
  glGenRenderbuffers(1, &color_);
  glBindRenderbuffer(GL_RENDERBUFFER, color_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, format, width, height);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH_COMPONENT24, width, height);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) release();
  return complete;
}

void MultisampleTarget::resolve() {
  if (!framebuffer_) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // ES 3.0 resolves samples only between identical rectangles, so this copy cannot scale.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // The samples are not needed after the resolve: a tiled phone GPU need not write them back.
  const GLenum dropped[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
  // Must run while the target is still bound for reading. Its contents are undefined from here on,
  // so the next frame has to clear before it draws.
  glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, 2, dropped);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void MultisampleTarget::release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (color_) glDeleteRenderbuffers(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  framebuffer_ = color_ = depth_ = 0;
  // Forgetting the size makes a later begin see a change and build again, unless an attempt has
  // failed.
  width_ = height_ = 0;
}

}  // namespace plat::gl
