#include "platform/render/gl/font_atlas.h"

#include <algorithm>
#include <cmath>

#include "platform/support/files.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

namespace plat::gl {

namespace {

constexpr int kAtlasSize = 1024;
constexpr int kPadding = 6;             // pixels of distance field around each glyph
constexpr unsigned char kOnEdge = 128;  // the field's value on the outline
constexpr float kDistanceScale = 128.0f / kPadding;

}  // namespace

char32_t nextCodepoint(std::string_view text, size_t& at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at++);
  if (lead < 0x80) return lead;
  const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0 || at + extra > text.size()) return U'?';
  char32_t c = lead & (0x3F >> extra);
  for (int i = 0; i < extra; ++i) {
    if ((byte(at) & 0xC0) != 0x80) return U'?';
    c = (c << 6) | (byte(at++) & 0x3F);
  }
  return c;
}

FontAtlas::~FontAtlas() {
  if (texture_) glDeleteTextures(1, &texture_);
}

bool FontAtlas::load(const std::filesystem::path& file, std::string& error) {
  std::string why;
  const std::optional<std::string> bytes = readTextFile(file, &why);
  if (!bytes) {
    error = "font: " + why;
    return false;
  }
  const auto* data = reinterpret_cast<const unsigned char*>(bytes->data());
  stbtt_fontinfo font;
  if (!stbtt_InitFont(&font, data, stbtt_GetFontOffsetForIndex(data, 0))) {
    error = "font " + file.string() + ": not a TrueType font";
    return false;
  }
  const float scale = stbtt_ScaleForPixelHeight(&font, kBakedSize);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&font, &ascent, &descent, &gap);
  ascent_ = ascent * scale;
  lineHeight_ = (ascent - descent + gap) * scale;

  std::vector<unsigned char> atlas(kAtlasSize * kAtlasSize, 0);
  int penX = 0, penY = 0, rowHeight = 0;
  for (char32_t c = kFirst; c <= kLast; ++c) {
    if (c >= 127 && c < 160) continue;  // control characters
    Glyph& g = glyphs_[c - kFirst];
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&font, static_cast<int>(c), &advance, &bearing);
    g.advance = advance * scale;
    int w = 0, h = 0, xoff = 0, yoff = 0;
    unsigned char* field = stbtt_GetCodepointSDF(&font, scale, static_cast<int>(c), kPadding,
                                                 kOnEdge, kDistanceScale, &w, &h, &xoff, &yoff);
    if (!field) continue;  // a blank glyph (space)
    if (penX + w > kAtlasSize) {
      penX = 0;
      penY += rowHeight + 1;
      rowHeight = 0;
    }
    if (penY + h <= kAtlasSize) {
      for (int row = 0; row < h; ++row)
        std::copy_n(field + row * w, w, atlas.begin() + (penY + row) * kAtlasSize + penX);
      g.u0 = static_cast<float>(penX) / kAtlasSize;
      g.v0 = static_cast<float>(penY) / kAtlasSize;
      g.u1 = static_cast<float>(penX + w) / kAtlasSize;
      g.v1 = static_cast<float>(penY + h) / kAtlasSize;
      g.x = static_cast<float>(xoff);
      g.y = static_cast<float>(yoff);
      g.width = static_cast<float>(w);
      g.height = static_cast<float>(h);
      penX += w + 1;
      rowHeight = std::max(rowHeight, h);
    }
    stbtt_FreeSDF(field, nullptr);
  }

  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSize, kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE,
               atlas.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return true;
}

const FontAtlas::Glyph& FontAtlas::glyph(char32_t c) const {
  if (c < kFirst || c > kLast || (c >= 127 && c < 160)) c = U'?';
  return glyphs_[c - kFirst];
}

Vec2 FontAtlas::measure(std::string_view text, float pixelSize) const {
  const float k = pixelSize / kBakedSize;
  float widest = 0, line = 0;
  int lines = 1;
  for (size_t at = 0; at < text.size();) {
    const char32_t c = nextCodepoint(text, at);
    if (c == U'\n') {
      widest = std::max(widest, line);
      line = 0;
      ++lines;
      continue;
    }
    line += glyph(c).advance * k;
  }
  return {std::max(widest, line), static_cast<float>(lines)};
}

}  // namespace plat::gl
