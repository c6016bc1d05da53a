/*
 * Puts a baked font into a GL texture and answers questions about its letters. load copies the
 * metrics and uploads the pixels, after which the CPU copy of the picture is dropped. measure
 * walks the text with nextCodepoint and adds up the advances that glyph finds.
 */
#include "platform/render/gl/font_atlas.h"

#include <algorithm>

namespace plat::gl {

// Needs `at` below the text's size. It moves at least one byte on each call, so a loop over bad
// text still ends.
char32_t nextCodepoint(std::string_view text, size_t& at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at++);
  if (lead < 0x80) return lead;
  const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0 || at + extra > text.size()) return U'?';
  // Keeps the lead byte's payload bits. For C3 A9, extra is 1 and the mask 1F, giving 3; the next
  // byte makes it (3 << 6) | 29 = E9 in hexadecimal.
  char32_t c = lead & (0x3F >> extra);
  for (int i = 0; i < extra; ++i) {
    // The offending byte is not consumed, so the next call reads it as the start of a character.
    if ((byte(at) & 0xC0) != 0x80) return U'?';
    c = (c << 6) | (byte(at++) & 0x3F);
  }
  return c;
}

FontAtlas::~FontAtlas() {
  if (texture_) glDeleteTextures(1, &texture_);
}

bool FontAtlas::load(const std::filesystem::path& file, const std::filesystem::path& bakedFolder,
                     std::string& error) {
  const std::optional<BakedFont> font = loadFont(file, bakedFolder, error);
  if (!font) return false;
  glyphs_ = font->glyphs;
  ascent_ = font->ascent;
  lineHeight_ = font->lineHeight;
  if (!texture_) glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  constexpr int kSize = BakedFont::kAtlasSize;
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE,
               font->pixels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return true;
}

const FontAtlas::Glyph& FontAtlas::glyph(char32_t c) const {
  if (!BakedFont::covers(c)) c = U'?';
  return glyphs_[c - BakedFont::kFirst];
}

// The height returned is a count of lines, not pixels. Empty text gives width 0 and one line, and
// a newline at the end counts as one more line.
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
