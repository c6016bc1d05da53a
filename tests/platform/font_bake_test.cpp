// Fonts baked into distance-field atlases: the baked file's format, which baked file loading
// takes, and the build's baked files against baking at run time.

#include "platform/render/font_bake.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "platform/support/files.h"
#include "test_folder.h"

namespace {

using plat::BakedFont;
namespace fs = std::filesystem;

const fs::path kFontFile = fs::path(TR_SOURCE_DIR) / "assets/fonts/DejaVuSans-Bold.ttf";

bool sameFont(const BakedFont& a, const BakedFont& b) {
  return a.sourceHash == b.sourceHash && a.ascent == b.ascent && a.lineHeight == b.lineHeight &&
         std::memcmp(a.glyphs.data(), b.glyphs.data(), sizeof a.glyphs) == 0 &&
         a.pixels == b.pixels;
}

class FontBake : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    bytes_ = new std::string(*plat::readTextFile(kFontFile, nullptr));
    font_ = new BakedFont(*plat::bakeFont(*bytes_));
  }
  static void TearDownTestSuite() {
    delete font_;
    delete bytes_;
  }
  static const std::string& bytes() { return *bytes_; }
  static const BakedFont& font() { return *font_; }

 private:
  static inline std::string* bytes_ = nullptr;
  static inline BakedFont* font_ = nullptr;
};

// Every glyph with a picture lies inside the atlas, apart from every other, and its field holds
// some ink; a space has an advance and no picture.
TEST_F(FontBake, GlyphsLieApartInTheAtlasWithTheirFields) {
  const int size = BakedFont::kAtlasSize;
  std::vector<const plat::FontGlyph*> drawn;
  for (char32_t c = BakedFont::kFirst; c <= BakedFont::kLast; ++c) {
    if (!BakedFont::covers(c) || c == U' ' || c == 0xA0) continue;  // the spaces
    const plat::FontGlyph& g = font().glyphs[c - BakedFont::kFirst];
    ASSERT_GT(g.width, 0) << "character " << static_cast<int>(c);
    const int x0 = static_cast<int>(g.u0 * size), y0 = static_cast<int>(g.v0 * size);
    const int x1 = static_cast<int>(g.u1 * size), y1 = static_cast<int>(g.v1 * size);
    ASSERT_TRUE(x0 >= 0 && y0 >= 0 && x1 <= size && y1 <= size) << static_cast<int>(c);
    EXPECT_EQ(x1 - x0, static_cast<int>(g.width));
    unsigned char most = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        most = std::max(most, font().pixels[static_cast<size_t>(y) * size + x]);
    EXPECT_GT(most, 128) << "no inside in the field of " << static_cast<int>(c);
    for (const plat::FontGlyph* other : drawn)
      EXPECT_FALSE(g.u0 < other->u1 && other->u0 < g.u1 && g.v0 < other->v1 && other->v0 < g.v1)
          << "character " << static_cast<int>(c) << " overlaps another";
    drawn.push_back(&g);
  }
  const plat::FontGlyph& space = font().glyphs[U' ' - BakedFont::kFirst];
  EXPECT_GT(space.advance, 0);
  EXPECT_EQ(space.width, 0);
  EXPECT_GT(font().lineHeight, font().ascent);
}

TEST_F(FontBake, BakedFileReadsBackAsWritten) {
  const std::optional<BakedFont> read = plat::readBakedFont(plat::writeBakedFont(font()));
  ASSERT_TRUE(read);
  EXPECT_TRUE(sameFont(*read, font()));
}

// Bytes of another format, another version of it, or cut short or too long, are no baked font.
TEST_F(FontBake, ReadingRefusesBytesOfAnotherShape) {
  const std::string good = plat::writeBakedFont(font());
  std::string otherVersion = good;
  otherVersion[otherVersion.find('\n') - 1] ^= 1;
  const std::string cases[] = {"",         good.substr(0, 30), good.substr(0, good.size() - 1),
                               good + "x", otherVersion,       bytes()};
  for (const std::string& bytes : cases)
    EXPECT_FALSE(plat::readBakedFont(bytes)) << bytes.size() << " bytes";
}

// Loading takes a baked file only when it was baked from the very bytes of the font file: a
// baked file of other bytes, a damaged one or none at all and the font is baked afresh. (The
// baked file put down here carries a mark, an ascent no baking gives, to tell it apart.)
TEST_F(FontBake, LoadingTakesABakedFileOnlyWhenMadeFromTheSameFont) {
  BakedFont marked = font();
  marked.ascent = 1234;
  struct Case {
    const char* name;
    std::function<std::string()> bakedFile;  // nothing: no baked file
    bool taken;
  } cases[] = {
      {"baked from this font", [&] { return plat::writeBakedFont(marked); }, true},
      {"baked from other bytes",
       [&] {
         BakedFont other = marked;
         other.sourceHash = plat::fontSourceHash(bytes() + " ");
         return plat::writeBakedFont(other);
       },
       false},
      {"damaged", [&] { return plat::writeBakedFont(marked).substr(0, 100); }, false},
      {"missing", nullptr, false},
  };
  for (const Case& c : cases) {
    testing_support::TestFolder folder("font-bake");
    if (c.bakedFile) {
      ASSERT_TRUE(plat::writeFileAtomic(plat::bakedFontPath(folder.path(), kFontFile),
                                        c.bakedFile(), nullptr));
    }
    std::string error;
    const std::optional<BakedFont> loaded = plat::loadFont(kFontFile, folder.path(), error);
    ASSERT_TRUE(loaded) << c.name << ": " << error;
    EXPECT_EQ(loaded->ascent, c.taken ? 1234 : font().ascent) << c.name;
    if (!c.taken) {
      EXPECT_TRUE(sameFont(*loaded, font())) << c.name;
    }
  }
}

TEST_F(FontBake, LoadingNamesAFileThatIsMissingOrNoFont) {
  testing_support::TestFolder folder("font-bake");
  ASSERT_TRUE(plat::writeFileAtomic(folder / "junk.ttf", "not a font at all", nullptr));
  for (const fs::path& file : {folder / "missing.ttf", folder / "junk.ttf"}) {
    std::string error;
    EXPECT_FALSE(plat::loadFont(file, {}, error));
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
  }
}

// The build's baked file of the shipped font is what baking it at run time gives, byte for byte.
TEST_F(FontBake, TheBuildBakesWhatLoadingWouldBake) {
  const std::optional<std::string> baked =
      plat::readTextFile(plat::bakedFontPath(TR_BAKED_FONTS_DIR, kFontFile), nullptr);
  ASSERT_TRUE(baked) << "no baked font in " << TR_BAKED_FONTS_DIR;
  EXPECT_EQ(*baked, plat::writeBakedFont(font()));
}

// The browser build downloads the font cut down to printable ASCII, the characters the game draws
// (tools/cut-font.sh): baked, the cut gives the metrics of the whole font, and for each of those
// characters the very glyph and the very atlas pixels under it.
TEST_F(FontBake, TheCutFontOfThePageBakesTheSameGlyphsForTheCharactersDrawn) {
  if (std::system("/usr/bin/python3 -c 'import fontTools.subset' 2>/dev/null") != 0)
    GTEST_SKIP() << "no fontTools for Debian's python3 (tools/install-deps.sh test)";
  testing_support::TestFolder folder("font-cut");
  const fs::path cut = folder / "cut.ttf";
  const std::string command = std::string(TR_SOURCE_DIR) + "/tools/cut-font.sh '" +
                              kFontFile.string() + "' '" + cut.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const std::optional<std::string> cutBytes = plat::readTextFile(cut, nullptr);
  ASSERT_TRUE(cutBytes);
  EXPECT_LT(cutBytes->size(), bytes().size() / 2);
  const std::optional<BakedFont> baked = plat::bakeFont(*cutBytes);
  ASSERT_TRUE(baked);
  EXPECT_EQ(baked->ascent, font().ascent);
  EXPECT_EQ(baked->lineHeight, font().lineHeight);
  const int size = BakedFont::kAtlasSize;
  for (char32_t c = U' '; c <= U'~'; ++c) {
    const plat::FontGlyph& g = baked->glyphs[c - BakedFont::kFirst];
    const plat::FontGlyph& whole = font().glyphs[c - BakedFont::kFirst];
    ASSERT_EQ(std::memcmp(&g, &whole, sizeof g), 0) << "character " << static_cast<int>(c);
    const int x0 = static_cast<int>(g.u0 * size), x1 = static_cast<int>(g.u1 * size);
    for (int y = static_cast<int>(g.v0 * size); y < static_cast<int>(g.v1 * size); ++y) {
      const auto row = static_cast<size_t>(y) * size;
      ASSERT_TRUE(std::equal(baked->pixels.begin() + row + x0, baked->pixels.begin() + row + x1,
                             font().pixels.begin() + row + x0))
          << "character " << static_cast<int>(c) << ", row " << y;
    }
  }
}

}  // namespace
