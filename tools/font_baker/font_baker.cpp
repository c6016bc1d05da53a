// tr_font_baker OUT_FOLDER FONT...: bakes each TrueType file into OUT_FOLDER/NAME.sdf, the file
// the game loads in its place (see src/platform/render/font_bake.h). Exits 1 when a font cannot
// be read, baked or written, 2 for a bad command line.

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/render/font_bake.h"
#include "platform/support/files.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: tr_font_baker OUT_FOLDER FONT...\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  for (int i = 2; i < argc; ++i) {
    std::string error;
    const std::optional<plat::BakedFont> font = plat::loadFont(argv[i], {}, error);
    if (!font || !plat::writeFileAtomic(plat::bakedFontPath(out, argv[i]),
                                        plat::writeBakedFont(*font), &error)) {
      std::fprintf(stderr, "tr_font_baker: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
