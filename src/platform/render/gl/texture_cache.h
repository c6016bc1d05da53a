#pragma once
// The pictures of the interface, read from their files (PNG and the other formats stb_image
// reads) on first use and kept on the GPU. A file is looked for in each root folder in turn; one
// that cannot be read is reported once and then drawn as a plain tinted rectangle.

#include <filesystem>
#include <unordered_map>
#include <vector>

#include "platform/render/gl/gl.h"
#include "platform/ui/texture.h"

namespace plat::gl {

class TextureCache {
 public:
  explicit TextureCache(std::vector<std::filesystem::path> roots) : roots_(std::move(roots)) {}
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;
  ~TextureCache();

  // The GL texture of `texture`, or 0 when its file cannot be read.
  GLuint get(const Texture& texture);

 private:
  GLuint load(const Texture& texture);

  std::vector<std::filesystem::path> roots_;
  std::unordered_map<const Texture*, GLuint> loaded_;
};

}  // namespace plat::gl
