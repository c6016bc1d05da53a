#pragma once
// A picture the interface draws: a named asset with its file and pixel size. The headless build
// never reads the file; the renderer loads it by `file`.

#include <string>

namespace plat {

struct Texture {
  std::string name;
  std::string file;
  int width = 0;
  int height = 0;

  template <class V>
  void fields(V& v) {
    v("file", file);
    v("width", width);
    v("height", height);
  }
};

}  // namespace plat
