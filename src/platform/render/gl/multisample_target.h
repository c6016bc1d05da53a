#pragma once
// A picture drawn with several samples per pixel and resolved into the window's own framebuffer:
// anti-aliased edges whatever the window's or the page's framebuffer offers. It is made (again)
// for the picture's size when a frame starts; where the context cannot make it, frames are drawn
// straight into the window's framebuffer with one sample.

#include "platform/render/gl/gl.h"

namespace plat::gl {

class MultisampleTarget {
 public:
  // `samples` asked for (at most what the context offers; 1 or less: none).
  explicit MultisampleTarget(int samples) : asked_(samples) {}
  MultisampleTarget(const MultisampleTarget&) = delete;
  MultisampleTarget& operator=(const MultisampleTarget&) = delete;
  ~MultisampleTarget() { release(); }

  // Makes the target the framebuffer drawn into, at `width` x `height`.
  void begin(int width, int height);
  // Resolves what was drawn into the window's framebuffer, which is bound again.
  void resolve();
  // Samples per pixel of the frames drawn: 1 without a target.
  int samples() const { return framebuffer_ ? samples_ : 1; }

 private:
  bool make(int width, int height);
  void release();

  int asked_;
  int samples_ = 0;
  int width_ = 0, height_ = 0;
  bool failed_ = false;  // the context cannot make one: no more tries
  GLuint framebuffer_ = 0;
  GLuint color_ = 0;
  GLuint depth_ = 0;
};

}  // namespace plat::gl
