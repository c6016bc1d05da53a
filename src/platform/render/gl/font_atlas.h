#pragma once
// A TrueType font baked once into a signed-distance atlas (one channel): every glyph is stored at
// one size and drawn sharp at any size, with a dark rim that keeps light text readable over the
// scene. Covers printable ASCII and Latin-1; other characters draw as '?'.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/gl/gl.h"

namespace plat::gl {

class FontAtlas {
 public:
  struct Glyph {
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // atlas rectangle
    float x = 0, y = 0;                    // offset of the picture from the pen, y down
    float width = 0, height = 0;           // picture size at the baked size
    float advance = 0;
  };

  FontAtlas() = default;
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;
  ~FontAtlas();

  // Reads and bakes the font file; false with the reason in `error`.
  bool load(const std::filesystem::path& file, std::string& error);

  GLuint texture() const { return texture_; }
  // Metrics at `pixelSize`: the pen moves by the glyph's advance times pixelSize / bakedSize().
  static constexpr float kBakedSize = 48;
  float ascent() const { return ascent_; }  // at the baked size
  float lineHeight() const { return lineHeight_; }
  const Glyph& glyph(char32_t c) const;
  // The width of the widest line of `text`, and the number of lines, at `pixelSize`.
  Vec2 measure(std::string_view text, float pixelSize) const;

 private:
  static constexpr char32_t kFirst = 32, kLast = 255;
  std::array<Glyph, kLast - kFirst + 1> glyphs_{};
  float ascent_ = 0;
  float lineHeight_ = 0;
  GLuint texture_ = 0;
};

// Decodes the next character of UTF-8 text at `at`, moving `at` past it; bad bytes read as '?'.
char32_t nextCodepoint(std::string_view text, size_t& at);

}  // namespace plat::gl
