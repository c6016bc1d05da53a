#pragma once
// A TrueType font baked into a signed-distance atlas (one channel, kAtlasSize square): every
// glyph of printable ASCII and Latin-1 stored at one size, to be drawn sharp at any size.
//
// Baking takes about a tenth of a second, so the build bakes every font of assets/fonts/ once
// (tr_font_baker) into a baked file beside the build, and loading takes the baked file when it was
// made from the same font bytes by this same baker, and bakes the font itself otherwise.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

struct FontGlyph {
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // atlas rectangle
  float x = 0, y = 0;                    // offset of the picture from the pen, y down
  float width = 0, height = 0;           // picture size at the baked size
  float advance = 0;
};

struct BakedFont {
  static constexpr int kAtlasSize = 1024;
  static constexpr float kBakedSize = 48;  // pixel height the glyphs are baked at
  static constexpr char32_t kFirst = 32, kLast = 255;
  // Characters with a glyph: printable ASCII and Latin-1 (not the control characters between).
  static constexpr bool covers(char32_t c) {
    return c >= kFirst && c <= kLast && (c < 127 || c >= 160);
  }

  uint64_t sourceHash = 0;  // of the font file's bytes and the baker's settings
  float ascent = 0;         // at the baked size
  float lineHeight = 0;
  std::array<FontGlyph, kLast - kFirst + 1> glyphs{};
  std::vector<unsigned char> pixels;  // kAtlasSize rows of kAtlasSize, top row first
};

// The hash a font baked from these font bytes carries.
uint64_t fontSourceHash(std::string_view fontBytes);

// Bakes the bytes of a TrueType file; nothing when they are not a font.
std::optional<BakedFont> bakeFont(std::string_view fontBytes);

// The baked file's bytes, and back; reading gives nothing for bytes of another format or version.
std::string writeBakedFont(const BakedFont& font);
std::optional<BakedFont> readBakedFont(std::string_view bytes);

// Where the build keeps the baked version of `fontFile`: `bakedFolder`/NAME.sdf.
std::filesystem::path bakedFontPath(const std::filesystem::path& bakedFolder,
                                    const std::filesystem::path& fontFile);

// The font of `fontFile`, from its baked file in `bakedFolder` when that was made from the same
// bytes, else baked now. Nothing, with the reason in `error`, when the file cannot be read or is
// not a font.
std::optional<BakedFont> loadFont(const std::filesystem::path& fontFile,
                                  const std::filesystem::path& bakedFolder, std::string& error);

}  // namespace plat
