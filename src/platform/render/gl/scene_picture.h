#pragma once
// The 3D picture, drawn offscreen and resolved into the window's own framebuffer: with several
// samples per pixel (anti-aliased edges whatever the window's or the page's framebuffer offers),
// and at a share of the window's resolution when frames run long (see RenderScale), scaled up
// to the window's size in the resolve. What is drawn after the resolve (the interface) is drawn
// at the window's own resolution. The buffers are made (again) for the picture's size when a
// frame starts; where the context cannot make them, frames are drawn straight into the window's
// framebuffer, with one sample and at full resolution.

#include "platform/render/gl/gl.h"

namespace plat::gl {

class ScenePicture {
 public:
  // `samples` asked for (at most what the context offers; 1 or less: none).
  explicit ScenePicture(int samples) : asked_(samples) {}
  ScenePicture(const ScenePicture&) = delete;
  ScenePicture& operator=(const ScenePicture&) = delete;
  ~ScenePicture() { release(); }

  // Makes the picture the framebuffer drawn into, for a `width` x `height` window, at `scale` of
  // its resolution (0 < scale <= 1), and sets the viewport to it.
  void begin(int width, int height, float scale);
  // Resolves what was drawn into the window's framebuffer, which is bound again with a viewport
  // of the window's size.
  void resolve();
  // Samples per pixel of the frames drawn: 1 without a multisampled buffer.
  int samples() const { return multisampled_.framebuffer ? samples_ : 1; }
  // The share of the window's resolution the last frame was drawn at.
  float scale() const {
    return direct_ ? 1 : static_cast<float>(pictureWidth_) / static_cast<float>(width_);
  }

 private:
  // A framebuffer with a colour and (optionally) a depth renderbuffer.
  struct Buffers {
    GLuint framebuffer = 0, color = 0, depth = 0;
  };
  // Makes the buffers for the picture size asked for; false where the context could not.
  bool make();
  static bool makeBuffers(Buffers& buffers, int samples, int width, int height, bool withDepth);
  static void releaseBuffers(Buffers& buffers);
  void release();
  bool scaled() const { return pictureWidth_ != width_ || pictureHeight_ != height_; }

  int asked_;
  int samples_ = 0;
  int width_ = 0, height_ = 0;                // the window's, as last asked
  int pictureWidth_ = 0, pictureHeight_ = 0;  // the picture's, as last asked
  bool direct_ = true;                        // drawn straight into the window's framebuffer
  bool noSamples_ = false;  // the context cannot make a multisampled buffer: no more tries
  bool noScaling_ = false;  // nor a picture of another size
  Buffers multisampled_;    // drawn into, where there are samples
  Buffers single_;          // resolved into (or drawn into) when the picture is scaled
};

}  // namespace plat::gl
