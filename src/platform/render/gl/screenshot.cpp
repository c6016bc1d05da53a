/*
 * Reads the bound framebuffer back into memory, turns it upright, encodes it as PNG and hands the
 * finished bytes to the file writer. The PNG is built whole in memory, so a failed read or encode
 * leaves the disk untouched. It needs a current GL context.
 */
#include "platform/render/gl/screenshot.h"

#include <algorithm>
#include <vector>

#include "platform/render/gl/gl.h"
#include "platform/support/files.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace plat::gl {

namespace {

// Called by the encoder with `context` pointing at the output string; appending keeps the bytes in
// order however many pieces arrive.
void appendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::string*>(context);
  out->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

}  // namespace

bool saveScreenshot(const std::filesystem::path& file, int width, int height, std::string& error) {
  const size_t rowBytes = static_cast<size_t>(width) * 4;
  std::vector<unsigned char> pixels(rowBytes * static_cast<size_t>(height));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  if (glGetError() != GL_NO_ERROR) {
    error = "cannot read the framebuffer back";
    return false;
  }
  // GL's rows start at the bottom; a picture file's at the top. Alpha is made opaque.
  std::vector<unsigned char> flipped(pixels.size());
  // With height 3, row 0 is copied from GL's row 2, row 1 from row 1 and row 2 from row 0.
  for (int row = 0; row < height; ++row)
    std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(rowBytes * (height - 1 - row)),
                rowBytes, flipped.begin() + static_cast<std::ptrdiff_t>(rowBytes * row));
  // Alpha is the fourth byte of each pixel: indices 3, 7, 11 and so on.
  for (size_t i = 3; i < flipped.size(); i += 4)
    flipped[i] = 255;
  std::string png;
  if (!stbi_write_png_to_func(appendBytes, &png, width, height, 4, flipped.data(),
                              static_cast<int>(rowBytes))) {
    error = "cannot encode the picture as PNG";
    return false;
  }
  std::string why;
  if (!writeFileAtomic(file, png, &why)) {
    error = why;
    return false;
  }
  return true;
}

}  // namespace plat::gl
