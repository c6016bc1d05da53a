/*
 * Looks up GL textures by the address of their description and loads a picture the first time it
 * is asked for. Loading searches the root folders, decodes the file to RGBA and uploads it with
 * mipmaps. Every call needs the GL context current, the destructor included.
 */
#include "platform/render/gl/texture_cache.h"

#include <string>

#include "platform/support/files.h"
#include "platform/support/log.h"

// The game's pictures are PNG files: no other decoder goes into the program.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace plat::gl {

TextureCache::~TextureCache() {
  for (auto& [texture, id] : loaded_)
    if (id) glDeleteTextures(1, &id);
}

// A failed load is stored as 0 like any other result, so later calls neither touch the disk nor
// log again.
GLuint TextureCache::get(const Texture& texture) {
  auto it = loaded_.find(&texture);
  if (it == loaded_.end()) it = loaded_.emplace(&texture, load(texture)).first;
  return it->second;
}

GLuint TextureCache::load(const Texture& texture) {
  std::optional<std::string> bytes;
  std::string why = "no file named";
  for (const std::filesystem::path& root : roots_) {
    const std::filesystem::path path = root / texture.file;
    // The first root holding the file wins: if reading it there fails, later roots are not tried.
    if (std::filesystem::exists(path)) {
      bytes = readTextFile(path, &why);
      break;
    }
  }
  if (!bytes) {
    log().warning("texture '" + texture.name + "': cannot read '" + texture.file + "': " + why);
    return 0;
  }
  int width = 0, height = 0, channels = 0;
  // The final 4 makes the decoder return four channels whatever the file holds, matching the
  // GL_RGBA upload below.
  stbi_uc* pixels =
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes->data()),
                            static_cast<int>(bytes->size()), &width, &height, &channels, 4);
  if (!pixels) {
    log().warning("texture '" + texture.name + "': '" + texture.file +
                  "' is no picture: " + stbi_failure_reason());
    return 0;
  }
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  // glTexImage2D has already copied the pixels.
  stbi_image_free(pixels);
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Under GL's default repeat, linear filtering would blend the opposite edge into the picture's
  // border.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return id;
}

}  // namespace plat::gl
