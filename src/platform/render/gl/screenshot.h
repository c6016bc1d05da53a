#pragma once
// Saves what the current framebuffer shows as a PNG file (top row first).

#include <filesystem>
#include <string>

namespace plat::gl {

// Reads back the `width` x `height` picture just drawn; false with the reason in `error`.
bool saveScreenshot(const std::filesystem::path& file, int width, int height, std::string& error);

}  // namespace plat::gl
