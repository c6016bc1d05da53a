#include "platform/render/gl/ui_pass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

namespace plat::gl {

namespace {

const char* const kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
flat out vec4 vShape;
void main() {
  vUv = aUv;
  vColor = aColor;
  vShape = aShape;
  gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0,
                     0.0, 1.0);
}
)";

// Each kind of element has a fragment shader of its own: a software rasteriser runs every branch
// of a shared one on every pixel, letters' texture reads included under a box's shadow.
const char* const kFragmentHead = R"(
precision mediump float;
in vec2 vUv;
in vec4 vColor;
flat in vec4 vShape;
uniform sampler2D uTexture;
out vec4 fragColor;
)";

// Indexed by UiPass::Mode.
// Text: the distance field gives the letter (0.5 on its outline) and a dark rim around it.
// Rounded boxes: the distance to a rounded rectangle of half size vShape.xy and corner radius
// vShape.z, worked out from the place in the box (vUv), fades out over vShape.w pixels (one pixel
// for a crisp edge, more for a shadow).
const char* const kFragmentMain[] = {
    "void main() { fragColor = vColor; }\n",
    "void main() { fragColor = texture(uTexture, vUv) * vColor; }\n",
    R"(void main() {
  float d = texture(uTexture, vUv).r;
  float w = max(fwidth(d) * 0.7, 0.01);
  float fill = smoothstep(0.5 - w, 0.5 + w, d);
  float rim = smoothstep(0.32 - w, 0.32 + w, d);
  fragColor = vec4(vColor.rgb * fill, vColor.a * max(fill, rim * 0.65));
}
)",
    R"(void main() {
  vec2 p = (vUv - 0.5) * 2.0 * vShape.xy;
  vec2 q = abs(p) - vShape.xy + vShape.z;
  float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vShape.z;
  fragColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(-vShape.w, vShape.w, d)));
}
)",
};

unsigned char toByte(float v) {
  return static_cast<unsigned char>(std::lround(clamp01(v) * 255));
}

const Color kBoxFill{0.08f, 0.09f, 0.13f, 0.78f};
const Color kShadow{0, 0, 0, 0.4f};

// A disabled button's look: mostly grey and darker, so that it reads as out of reach.
Color dimmed(Color c) {
  const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
  auto dim = [grey](float channel) { return (channel * 0.3f + grey * 0.7f) * 0.55f; };
  return {dim(c.r), dim(c.g), dim(c.b), c.a};
}

}  // namespace

UiPass::~UiPass() {
  if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
  if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
}

bool UiPass::init(bool desktopGl, std::string& error) {
  for (size_t mode = 0; mode < kModes; ++mode) {
    const std::string fragment = std::string(kFragmentHead) + kFragmentMain[mode];
    if (!programs_[mode].build(kVertex, fragment.c_str(), desktopGl, error)) return false;
    screenUniforms_[mode] = programs_[mode].uniform("uScreen");
    programs_[mode].use();
    glUniform1i(programs_[mode].uniform("uTexture"), 0);
  }
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, shape)));
  glBindVertexArray(0);
  return true;
}

void UiPass::begin(int width, int height) {
  width_ = width;
  height_ = height;
  vertices_.clear();
  batches_.clear();
}

void UiPass::add(const DrawList& list, Source source) {
  for (const DrawCommand& c : list)
    command(c, source);
}

void UiPass::command(const DrawCommand& c, Source source) {
  const float size = static_cast<float>(c.fontSize > 0 ? c.fontSize : kDefaultFontSize);
  const GLuint picture = c.texture ? textures_.get(*c.texture) : 0;
  const Rect fullUv{0, 0, 1, 1};
  const FontAtlas& font = c.face == FontFace::Display ? display_ : body_;
  switch (c.kind) {
    case DrawCommand::Kind::Texture:
      quad(c.rect, fullUv, c.clip, c.color, picture ? Mode::Picture : Mode::Plain, picture);
      return;
    case DrawCommand::Kind::Text:
      if (c.align == TextAlign::Center) {
        centredText(font, c.text, c.rect, size, c.clip, c.color);
      } else {
        text(font, c.text, {c.rect.x, c.rect.y}, size, c.clip, c.color);
      }
      return;
    case DrawCommand::Kind::Box:
      break;
  }
  if (picture) {
    const Color tint = source == Source::Retained ? c.color : Color{1, 1, 1, 1};
    quad(c.rect, fullUv, c.clip, c.disabled ? dimmed(tint) : tint, Mode::Picture, picture);
  } else if (source == Source::Retained) {
    panel(c.rect, c.clip, c.color);
  } else {
    panel(c.rect, c.clip, c.disabled ? dimmed(kBoxFill) : kBoxFill);
  }
  if (!c.text.empty())
    centredText(font, c.text, c.rect, size, c.clip, c.disabled ? dimmed(c.color) : c.color);
}

void UiPass::centredText(const FontAtlas& font, std::string_view s, const Rect& r, float size,
                         const Rect& clip, Color color) {
  // The block of lines is centred on the rectangle, each line across it.
  const float lineHeight = font.lineHeight() * size / FontAtlas::kBakedSize;
  float top = r.y + (r.height - font.measure(s, size).y * lineHeight) * 0.5f;
  for (size_t from = 0; from <= s.size(); top += lineHeight) {
    const size_t end = std::min(s.find('\n', from), s.size());
    const std::string_view line = s.substr(from, end - from);
    text(font, line, {r.x + (r.width - font.measure(line, size).x) * 0.5f, top}, size, clip, color);
    from = end + 1;
  }
}

void UiPass::panel(const Rect& r, const Rect& clip, Color color) {
  if (spansScreen(r, width_, height_)) {  // a backdrop stays square
    quad(r, {0, 0, 0, 0}, clip, color, Mode::Plain, 0);
    return;
  }
  // Corners and shadow grow with the screen's shorter side, and never round more than a fifth
  // of the box's own shorter side.
  const float unit = static_cast<float>(std::min(width_, height_)) / 720;
  const float radius = std::min(std::min(r.width, r.height) * 0.2f, 16 * unit);
  if (color.a >= 0.5f) {
    const float blur = 6 * unit;
    const Rect shadow{r.x - blur, r.y - blur + 4 * unit, r.width + 2 * blur, r.height + 2 * blur};
    roundedQuad(shadow, clip, {kShadow.r, kShadow.g, kShadow.b, kShadow.a * color.a}, radius + blur,
                blur);
  }
  roundedQuad(r, clip, color, radius, 0.75f);
}

void UiPass::roundedQuad(const Rect& r, const Rect& clip, Color color, float radius, float soft) {
  // Further than `edge` inside every side the box is solid: that middle is a plain rectangle,
  // which a software rasteriser fills far faster, and only the band around it works out the
  // distance to the rounded outline.
  const float edge = radius + soft;
  const Rect middle{r.x + edge, r.y + edge, r.width - 2 * edge, r.height - 2 * edge};
  shape_ = {r.width / 2, r.height / 2, radius, soft};
  auto band = [&](const Rect& b) {
    const Rect uv{(b.x - r.x) / r.width, (b.y - r.y) / r.height, b.width / r.width,
                  b.height / r.height};
    quad(b, uv, clip, color, Mode::Rounded, 0);
  };
  if (middle.width <= 0 || middle.height <= 0) {
    band(r);  // too small to have a solid middle
    shape_ = {0, 0, 0, 0};
    return;
  }
  band({r.x, r.y, r.width, edge});
  band({r.x, middle.y + middle.height, r.width, r.height - edge - middle.height});
  band({r.x, middle.y, edge, middle.height});
  band({middle.x + middle.width, middle.y, r.width - edge - middle.width, middle.height});
  shape_ = {0, 0, 0, 0};
  quad(middle, {0, 0, 0, 0}, clip, color, Mode::Plain, 0);
}

void UiPass::text(const FontAtlas& font, std::string_view s, Vec2 topLeft, float size,
                  const Rect& clip, Color color) {
  const float k = size / FontAtlas::kBakedSize;
  const float lineHeight = font.lineHeight() * k;
  Vec2 pen{topLeft.x, topLeft.y + font.ascent() * k};
  for (size_t at = 0; at < s.size();) {
    const char32_t c = nextCodepoint(s, at);
    if (c == U'\n') {
      pen = {topLeft.x, pen.y + lineHeight};
      continue;
    }
    const FontAtlas::Glyph& g = font.glyph(c);
    if (g.width > 0) {
      const Rect r{pen.x + g.x * k, pen.y + g.y * k, g.width * k, g.height * k};
      quad(r, {g.u0, g.v0, g.u1 - g.u0, g.v1 - g.v0}, clip, color, Mode::Text, font.texture());
    }
    pen.x += g.advance * k;
  }
}

void UiPass::use(Mode mode, GLuint texture) {
  if (batches_.empty() || batches_.back().mode != mode || batches_.back().texture != texture)
    batches_.push_back({mode, texture, vertices_.size()});
}

void UiPass::quad(Rect r, Rect uv, const Rect& clip, Color color, Mode mode, GLuint texture) {
  if (color.a <= 0) return;
  // Cut to the clipping rectangle, moving the picture coordinates along.
  const float left = std::max(r.x, clip.x), top = std::max(r.y, clip.y);
  const float right = std::min(r.x + r.width, clip.x + clip.width);
  const float bottom = std::min(r.y + r.height, clip.y + clip.height);
  if (right <= left || bottom <= top) return;
  auto u = [&](float x) { return uv.x + (x - r.x) / r.width * uv.width; };
  auto v = [&](float y) { return uv.y + (y - r.y) / r.height * uv.height; };
  // Plain and rounded rectangles read no picture.
  use(mode, mode == Mode::Picture || mode == Mode::Text ? texture : 0);
  const unsigned char rgba[4] = {toByte(color.r), toByte(color.g), toByte(color.b),
                                 toByte(color.a)};
  auto corner = [&](float x, float y) {
    return Vertex{x, y, u(x), v(y), {rgba[0], rgba[1], rgba[2], rgba[3]}, shape_};
  };
  const Vertex a = corner(left, top), b = corner(right, top), c = corner(right, bottom),
               d = corner(left, bottom);
  for (const Vertex& corner : {a, b, c, a, c, d})
    vertices_.push_back(corner);
}

int UiPass::end() {
  if (vertices_.empty()) return 0;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  if (vertices_.size() > bufferCapacity_)
    bufferCapacity_ = std::max<size_t>(vertices_.size() * 2, 6144);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bufferCapacity_ * sizeof(Vertex)), nullptr,
               GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                  vertices_.data());
  int draws = 0;
  for (size_t i = 0; i < batches_.size(); ++i) {
    const size_t last = i + 1 < batches_.size() ? batches_[i + 1].first : vertices_.size();
    if (last == batches_[i].first) continue;
    const auto mode = static_cast<size_t>(batches_[i].mode);
    if (i == 0 || batches_[i - 1].mode != batches_[i].mode) {
      programs_[mode].use();
      glUniform2f(screenUniforms_[mode], static_cast<float>(width_), static_cast<float>(height_));
    }
    if (batches_[i].texture) glBindTexture(GL_TEXTURE_2D, batches_[i].texture);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batches_[i].first),
                 static_cast<GLsizei>(last - batches_[i].first));
    ++draws;
  }
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  return draws;
}

}  // namespace plat::gl
