#pragma once
// A named sound: the file it is decoded from and how long it lasts.

#include <string>

namespace plat {

struct AudioClip {
  std::string name;  // the key of the sound in the data files
  std::string file;  // path under assets/; empty for clips made in code
  float length = 0;  // seconds; 0 when unknown

  template <class V>
  void fields(V& v) {
    v("file", file);
    v("length", length);
  }
};

}  // namespace plat
