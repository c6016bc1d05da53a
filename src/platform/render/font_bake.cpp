/*
 * Rasterises a font's characters into one shared distance-field picture, and turns the result into
 * bytes and back. loadFont is the way in: it reads the font, tries the baked file, compares the
 * hash stored there with the hash of the bytes just read, and falls back to bakeFont. bakeFont
 * collects metrics in pixels at the baked size and hands each character's field to a pen that
 * packs them in rows. writeBakedFont and readBakedFont must handle the same fields in the same
 * order, since nothing in the file names them.
 */
#include "platform/render/font_bake.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "platform/support/files.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

namespace plat {

namespace {

constexpr int kPadding = 6;             // pixels of distance field around each glyph
constexpr unsigned char kOnEdge = 128;  // the field's value on the outline
// Field units per pixel, chosen so that the value falls from 128 on the outline to 0 exactly at
// the padding's edge: 6 pixels out, 128 - 6 * (128 / 6) = 0.
constexpr float kDistanceScale = 128.0f / kPadding;
// Changes whenever the baking or the file layout does, so that older baked files are not taken.
constexpr std::string_view kMagic = "tilerunner baked font 1\n";

constexpr int kAtlasSize = BakedFont::kAtlasSize;

// Places one glyph's field in the atlas, left to right in rows; false when the atlas is full.
struct AtlasPen {
  // The next free corner and the tallest field in the current row, which decides where the next
  // row begins.
  int x = 0, y = 0, rowHeight = 0;

  // Copies the field and records its rectangle, both as texture shares and in pixels. One free
  // pixel stays between neighbours and between rows, so that linear filtering does not pick up the
  // next glyph.
  bool place(std::vector<unsigned char>& atlas, const unsigned char* field, int w, int h,
             FontGlyph& g) {
    // A field 40 wide at x = 1000 would end at 1040, past 1024, so it opens a new row below the
    // tallest field of this one.
    if (x + w > kAtlasSize) {
      x = 0;
      y += rowHeight + 1;
      rowHeight = 0;
    }
    if (y + h > kAtlasSize) return false;
    for (int row = 0; row < h; ++row)
      std::copy_n(field + row * w, w, atlas.begin() + (y + row) * kAtlasSize + x);
    g.u0 = static_cast<float>(x) / kAtlasSize;
    g.v0 = static_cast<float>(y) / kAtlasSize;
    g.u1 = static_cast<float>(x + w) / kAtlasSize;
    g.v1 = static_cast<float>(y + h) / kAtlasSize;
    g.width = static_cast<float>(w);
    g.height = static_cast<float>(h);
    x += w + 1;
    rowHeight = std::max(rowHeight, h);
    return true;
  }
};

// Fixed-size values as their bytes (the file is read on the machine kind that wrote it: the
// build's, or the browser's, both little-endian).
template <class T>
void put(std::string& out, const T& value) {
  static_assert(std::is_trivially_copyable_v<T>);
  out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Copies through memcpy because the value may lie unaligned in the input. When too few bytes are
// left, neither the input nor the value changes.
template <class T>
bool take(std::string_view& in, T& value) {
  if (in.size() < sizeof value) return false;
  std::memcpy(&value, in.data(), sizeof value);
  in.remove_prefix(sizeof value);
  return true;
}

}  // namespace

uint64_t fontSourceHash(std::string_view fontBytes) {
  uint64_t hash = 0xcbf29ce484222325u;  // FNV-1a, over the baker's version and the font
  const auto mix = [&](std::string_view bytes) {
    for (const char c : bytes)
      hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
  };
  // Hashing the format line first means that a new version text changes the hash of every font.
  mix(kMagic);
  mix(fontBytes);
  return hash;
}

std::optional<BakedFont> bakeFont(std::string_view fontBytes) {
  const auto* data = reinterpret_cast<const unsigned char*>(fontBytes.data());
  stbtt_fontinfo info;
  const int offset = stbtt_GetFontOffsetForIndex(data, 0);
  if (fontBytes.size() < 12 || offset < 0 || !stbtt_InitFont(&info, data, offset))
    return std::nullopt;
  BakedFont font;
  font.sourceHash = fontSourceHash(fontBytes);
  const float scale = stbtt_ScaleForPixelHeight(&info, BakedFont::kBakedSize);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  font.ascent = ascent * scale;
  // The descent is negative in stb_truetype, so subtracting it adds to the height. The scale maps
  // ascent minus descent to 48 pixels, which makes this 48 plus the scaled line gap.
  font.lineHeight = (ascent - descent + gap) * scale;

  font.pixels.assign(kAtlasSize * kAtlasSize, 0);
  AtlasPen pen;
  for (char32_t c = BakedFont::kFirst; c <= BakedFont::kLast; ++c) {
    if (!BakedFont::covers(c)) continue;
    FontGlyph& g = font.glyphs[c - BakedFont::kFirst];
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&info, static_cast<int>(c), &advance, &bearing);
    // Set before the field is made, so that a space, which has no picture, still moves the pen.
    g.advance = advance * scale;
    int w = 0, h = 0, xoff = 0, yoff = 0;
    unsigned char* field = stbtt_GetCodepointSDF(&info, scale, static_cast<int>(c), kPadding,
                                                 kOnEdge, kDistanceScale, &w, &h, &xoff, &yoff);
    if (!field) continue;  // a blank glyph (space)
    if (pen.place(font.pixels, field, w, h, g)) {
      g.x = static_cast<float>(xoff);
      g.y = static_cast<float>(yoff);
    }
    stbtt_FreeSDF(field, nullptr);
  }
  return font;
}

std::string writeBakedFont(const BakedFont& font) {
  std::string out(kMagic);
  put(out, font.sourceHash);
  put(out, font.ascent);
  put(out, font.lineHeight);
  // The array goes out as raw memory, so the layout of FontGlyph is part of the file format.
  put(out, font.glyphs);
  out.append(reinterpret_cast<const char*>(font.pixels.data()), font.pixels.size());
  return out;
}

std::optional<BakedFont> readBakedFont(std::string_view bytes) {
  if (!bytes.starts_with(kMagic)) return std::nullopt;
  bytes.remove_prefix(kMagic.size());
  BakedFont font;
  if (!take(bytes, font.sourceHash) || !take(bytes, font.ascent) || !take(bytes, font.lineHeight) ||
      !take(bytes, font.glyphs))
    return std::nullopt;
  // What remains must be exactly 1024 * 1024 = 1048576 bytes: a cut-off file and one with extra
  // bytes at the end are both refused.
  if (bytes.size() != size_t{kAtlasSize} * kAtlasSize) return std::nullopt;
  font.pixels.assign(bytes.begin(), bytes.end());
  return font;
}

std::filesystem::path bakedFontPath(const std::filesystem::path& bakedFolder,
                                    const std::filesystem::path& fontFile) {
  return bakedFolder / fontFile.filename().replace_extension(".sdf");
}

std::optional<BakedFont> loadFont(const std::filesystem::path& fontFile,
                                  const std::filesystem::path& bakedFolder, std::string& error) {
  std::string why;
  const std::optional<std::string> bytes = readTextFile(fontFile, &why);
  if (!bytes) {
    error = "font: " + why;
    return std::nullopt;
  }
  if (!bakedFolder.empty()) {
    const std::optional<std::string> baked =
        readTextFile(bakedFontPath(bakedFolder, fontFile), nullptr);
    // A missing, malformed or outdated baked file is no error: `font` is then empty or has another
    // hash, and the font is baked below.
    std::optional<BakedFont> font = baked ? readBakedFont(*baked) : std::nullopt;
    if (font && font->sourceHash == fontSourceHash(*bytes)) return font;
  }
  std::optional<BakedFont> font = bakeFont(*bytes);
  if (!font) error = "font " + fontFile.string() + ": not a TrueType font";
  return font;
}

}  // namespace plat
