#include "platform/render/gl/scene_picture.h"

#include <algorithm>
#include <cmath>

namespace plat::gl {

namespace {

int scaledSide(int side, float scale) {
  return std::max(1, static_cast<int>(std::lround(static_cast<float>(side) * scale)));
}

}  // namespace

void ScenePicture::begin(int width, int height, float scale) {
  if (width <= 0 || height <= 0) return;  // a minimised window draws nothing anyway
  if (noScaling_) scale = 1;
  const int pictureWidth = scaledSide(width, scale), pictureHeight = scaledSide(height, scale);
  if (width != width_ || height != height_ || pictureWidth != pictureWidth_ ||
      pictureHeight != pictureHeight_) {
    release();
    width_ = width;
    height_ = height;
    pictureWidth_ = pictureWidth;
    pictureHeight_ = pictureHeight;
    if (!make() && scaled()) {
      // No picture of that size: drawn at the window's own from now on.
      noScaling_ = true;
      pictureWidth_ = width;
      pictureHeight_ = height;
      make();
    }
  }
  const GLuint drawn = multisampled_.framebuffer ? multisampled_.framebuffer : single_.framebuffer;
  glBindFramebuffer(GL_FRAMEBUFFER, drawn);
  if (direct_)
    glViewport(0, 0, width, height);
  else
    glViewport(0, 0, pictureWidth_, pictureHeight_);
}

bool ScenePicture::make() {
  if (!noSamples_) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    samples_ = std::min(asked_, static_cast<int>(most));
    noSamples_ =
        samples_ <= 1 || !makeBuffers(multisampled_, samples_, pictureWidth_, pictureHeight_, true);
  }
  // A multisampled picture resolves into one of its own size, which is then scaled up; without
  // samples, the scaled picture is drawn into itself.
  const bool single = scaled() && makeBuffers(single_, 0, pictureWidth_, pictureHeight_,
                                              !multisampled_.framebuffer);
  direct_ = !multisampled_.framebuffer && !single;
  if (scaled() && !single) {
    release();
    return false;
  }
  return true;
}

bool ScenePicture::makeBuffers(Buffers& buffers, int samples, int width, int height,
                               bool withDepth) {
  // A resolve needs the window's own colour format: a page's canvas drawn without alpha has none.
  GLint alphaBits = 0;
  glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
  const GLenum format = alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
  glGenFramebuffers(1, &buffers.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, buffers.framebuffer);
  glGenRenderbuffers(1, &buffers.color);
  glBindRenderbuffer(GL_RENDERBUFFER, buffers.color);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers.color);
  if (withDepth) {
    glGenRenderbuffers(1, &buffers.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, buffers.depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, buffers.depth);
  }
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) releaseBuffers(buffers);
  return complete;
}

void ScenePicture::resolve() {
  if (direct_) return;
  const GLenum dropped[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
  if (multisampled_.framebuffer) {
    // Samples resolve only into a picture of their own size.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, scaled() ? single_.framebuffer : 0);
    glBlitFramebuffer(0, 0, pictureWidth_, pictureHeight_, 0, 0, pictureWidth_, pictureHeight_,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // The samples are not needed after the resolve: a tiled phone GPU need not write them back.
    glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, 2, dropped);
  }
  if (scaled()) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, single_.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, pictureWidth_, pictureHeight_, 0, 0, width_, height_,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, single_.depth ? 2 : 1, dropped);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width_, height_);
}

void ScenePicture::releaseBuffers(Buffers& buffers) {
  if (buffers.framebuffer) glDeleteFramebuffers(1, &buffers.framebuffer);
  if (buffers.color) glDeleteRenderbuffers(1, &buffers.color);
  if (buffers.depth) glDeleteRenderbuffers(1, &buffers.depth);
  buffers = {};
}

void ScenePicture::release() {
  releaseBuffers(multisampled_);
  releaseBuffers(single_);
  direct_ = true;
}

}  // namespace plat::gl
