#pragma once
// A TrueType font as a signed-distance atlas texture (see font_bake.h): every glyph stored at one
// size and drawn sharp at any size, with a dark rim that keeps light text readable over the
// scene. Covers printable ASCII and Latin-1 (the page's fonts are cut to printable ASCII, so
// there other letters draw empty); other characters draw as '?'.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "platform/render/font_bake.h"
#include "platform/render/gl/gl.h"

namespace plat::gl {

class FontAtlas {
 public:
  using Glyph = FontGlyph;

  FontAtlas() = default;
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;
  ~FontAtlas();

  // Loads the font file, from its baked version in `bakedFolder` where there is one (empty: none),
  // into a texture of the current context; false with the reason in `error`.
  bool load(const std::filesystem::path& file, const std::filesystem::path& bakedFolder,
            std::string& error);

  GLuint texture() const { return texture_; }
  // Metrics at `pixelSize`: the pen moves by the glyph's advance times pixelSize / bakedSize().
  static constexpr float kBakedSize = BakedFont::kBakedSize;
  float ascent() const { return ascent_; }  // at the baked size
  float lineHeight() const { return lineHeight_; }
  const Glyph& glyph(char32_t c) const;
  // The width of the widest line of `text`, and the number of lines, at `pixelSize`.
  Vec2 measure(std::string_view text, float pixelSize) const;

 private:
  std::array<Glyph, BakedFont::kLast - BakedFont::kFirst + 1> glyphs_{};
  float ascent_ = 0;
  float lineHeight_ = 0;
  GLuint texture_ = 0;
};

// Decodes the next character of UTF-8 text at `at`, moving `at` past it; bad bytes read as '?'.
char32_t nextCodepoint(std::string_view text, size_t& at);

}  // namespace plat::gl
