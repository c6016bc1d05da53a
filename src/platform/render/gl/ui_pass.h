#pragma once
// The interface pass: the draw commands of the retained interface and then of the immediate-mode
// pass, in order, as screen-pixel quads. Plain rectangles, pictures, text and rounded boxes share
// one vertex buffer, each kind with a shader of its own; a draw call is made only when the kind or
// the picture in use changes. Everything is cut to the command's clipping rectangle on the CPU.
//
// Boxes: a retained box is a rounded panel of its colour with a soft shadow (a backdrop over the
// whole screen stays square), or its picture tinted by it. An immediate-mode box is its style's
// picture, or a dark translucent rounded panel, with its text centred on it in the command's
// colour.

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/gl/font_atlas.h"
#include "platform/render/gl/gl.h"
#include "platform/render/gl/shader_program.h"
#include "platform/render/gl/texture_cache.h"
#include "platform/ui/draw_list.h"

namespace plat::gl {

class UiPass {
 public:
  static constexpr int kDefaultFontSize = 20;

  UiPass(const FontAtlas& body, const FontAtlas& display, TextureCache& textures)
      : body_(body), display_(display), textures_(textures) {}
  UiPass(const UiPass&) = delete;
  UiPass& operator=(const UiPass&) = delete;
  ~UiPass();

  bool init(bool desktopGl, std::string& error);

  enum class Source { Retained, Immediate };
  // Starts the pass for a `width` x `height` screen.
  void begin(int width, int height);
  void add(const DrawList& list, Source source);
  // Draws what was added; returns the number of draw calls made.
  int end();

 private:
  enum class Mode : unsigned char { Plain = 0, Picture = 1, Text = 2, Rounded = 3 };
  static constexpr size_t kModes = 4;
  struct Shape {
    float halfWidth = 0, halfHeight = 0, radius = 0, softness = 0;
  };
  struct Vertex {
    float x, y, u, v;
    unsigned char color[4];
    Shape shape;
  };
  struct Batch {
    Mode mode;
    GLuint texture;  // 0 for the kinds that read none
    size_t first;    // vertex
  };
  void command(const DrawCommand& c, Source source);
  void quad(Rect r, Rect uv, const Rect& clip, Color color, Mode mode, GLuint texture);
  // A box of `color`: a rounded panel with a soft shadow, or a plain backdrop over the screen.
  void panel(const Rect& r, const Rect& clip, Color color);
  void roundedQuad(const Rect& r, const Rect& clip, Color color, float radius, float soft);
  void text(const FontAtlas& font, std::string_view s, Vec2 topLeft, float size, const Rect& clip,
            Color color);
  void centredText(const FontAtlas& font, std::string_view s, const Rect& r, float size,
                   const Rect& clip, Color color);
  // Starts a batch unless the last one draws `mode` with `texture`.
  void use(Mode mode, GLuint texture);

  const FontAtlas& body_;
  const FontAtlas& display_;
  TextureCache& textures_;
  ShaderProgram programs_[kModes];  // by Mode
  GLint screenUniforms_[kModes] = {-1, -1, -1, -1};
  GLuint vertexArray_ = 0;
  GLuint vertexBuffer_ = 0;
  size_t bufferCapacity_ = 0;  // in vertices
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
  Shape shape_;  // of the quads being added
  int width_ = 0;
  int height_ = 0;
};

}  // namespace plat::gl
