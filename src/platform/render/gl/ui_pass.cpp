#include "platform/render/gl/ui_pass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace plat::gl {

namespace {

const char* const kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aMode;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
flat out int vMode;
void main() {
  vUv = aUv;
  vColor = aColor;
  vMode = int(aMode + 0.5);
  gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0,
                     0.0, 1.0);
}
)";

// Text: the distance field gives the letter (0.5 on its outline) and a dark rim around it.
const char* const kFragment = R"(
precision mediump float;
in vec2 vUv;
in vec4 vColor;
flat in int vMode;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  if (vMode == 0) {
    fragColor = vColor;
  } else if (vMode == 1) {
    fragColor = texture(uTexture, vUv) * vColor;
  } else {
    float d = texture(uTexture, vUv).r;
    float w = max(fwidth(d) * 0.7, 0.01);
    float fill = smoothstep(0.5 - w, 0.5 + w, d);
    float rim = smoothstep(0.32 - w, 0.32 + w, d);
    fragColor = vec4(vColor.rgb * fill, vColor.a * max(fill, rim * 0.65));
  }
}
)";

unsigned char toByte(float v) {
  return static_cast<unsigned char>(std::lround(clamp01(v) * 255));
}

const Color kBoxFill{0.08f, 0.09f, 0.13f, 0.72f};
const Color kBoxRim{1, 1, 1, 0.35f};

Color times(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

UiPass::~UiPass() {
  if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
  if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
  if (whiteTexture_) glDeleteTextures(1, &whiteTexture_);
}

bool UiPass::init(bool desktopGl, std::string& error) {
  if (!program_.build(kVertex, kFragment, desktopGl, error)) return false;
  screenUniform_ = program_.uniform("uScreen");
  program_.use();
  glUniform1i(program_.uniform("uTexture"), 0);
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
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, mode)));
  glBindVertexArray(0);
  // Plain rectangles need some texture bound; a white pixel also stands in for missing pictures.
  const unsigned char white[4] = {255, 255, 255, 255};
  glGenTextures(1, &whiteTexture_);
  glBindTexture(GL_TEXTURE_2D, whiteTexture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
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
  if (source == Source::Retained) {
    quad(c.rect, fullUv, c.clip, c.color, picture ? Mode::Picture : Mode::Plain, picture);
  } else if (picture) {
    quad(c.rect, fullUv, c.clip, {1, 1, 1, 1}, Mode::Picture, picture);
  } else {
    defaultBox(c.rect, c.clip, {1, 1, 1, 1});
  }
  if (!c.text.empty()) centredText(font, c.text, c.rect, size, c.clip, c.color);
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

void UiPass::defaultBox(const Rect& r, const Rect& clip, Color tint) {
  const Rect none{0, 0, 0, 0};
  quad(r, none, clip, times(kBoxFill, tint), Mode::Plain, 0);
  const float t = std::max(1.0f, std::round(static_cast<float>(height_) / 480));
  const Color rim = times(kBoxRim, tint);
  quad({r.x, r.y, r.width, t}, none, clip, rim, Mode::Plain, 0);
  quad({r.x, r.y + r.height - t, r.width, t}, none, clip, rim, Mode::Plain, 0);
  quad({r.x, r.y + t, t, r.height - 2 * t}, none, clip, rim, Mode::Plain, 0);
  quad({r.x + r.width - t, r.y + t, t, r.height - 2 * t}, none, clip, rim, Mode::Plain, 0);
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

void UiPass::useTexture(GLuint texture) {
  if (batches_.empty() || batches_.back().texture != texture)
    batches_.push_back({texture, vertices_.size()});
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
  // Plain rectangles draw with whatever picture is bound (their shader ignores it).
  if (mode != Mode::Plain)
    useTexture(texture);
  else if (batches_.empty())
    useTexture(whiteTexture_);
  const unsigned char rgba[4] = {toByte(color.r), toByte(color.g), toByte(color.b),
                                 toByte(color.a)};
  const float m = static_cast<float>(mode);
  const Vertex a{left, top, u(left), v(top), {rgba[0], rgba[1], rgba[2], rgba[3]}, m};
  const Vertex b{right, top, u(right), v(top), {rgba[0], rgba[1], rgba[2], rgba[3]}, m};
  const Vertex c{right, bottom, u(right), v(bottom), {rgba[0], rgba[1], rgba[2], rgba[3]}, m};
  const Vertex d{left, bottom, u(left), v(bottom), {rgba[0], rgba[1], rgba[2], rgba[3]}, m};
  for (const Vertex& corner : {a, b, c, a, c, d})
    vertices_.push_back(corner);
}

int UiPass::end() {
  if (vertices_.empty()) return 0;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program_.use();
  glUniform2f(screenUniform_, static_cast<float>(width_), static_cast<float>(height_));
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
    glBindTexture(GL_TEXTURE_2D, batches_[i].texture);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batches_[i].first),
                 static_cast<GLsizei>(last - batches_[i].first));
    ++draws;
  }
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  return draws;
}

}  // namespace plat::gl
