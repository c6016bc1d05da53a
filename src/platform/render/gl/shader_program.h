#pragma once
// A linked pair of shaders written in GLSL ES 3.00. On a desktop OpenGL 3.3 context the version
// line is swapped for the desktop one, which accepts the same language.

#include <string>

#include "platform/render/gl/gl.h"

namespace plat::gl {

class ShaderProgram {
 public:
  ShaderProgram() = default;
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;
  ~ShaderProgram();

  // Compiles and links the two sources (without their version line). Returns false with the
  // compiler's message in `error`.
  bool build(const char* vertexSource, const char* fragmentSource, bool desktopGl,
             std::string& error);

  GLuint id() const { return program_; }
  GLint uniform(const char* name) const { return glGetUniformLocation(program_, name); }
  void use() const { glUseProgram(program_); }

 private:
  GLuint program_ = 0;
};

}  // namespace plat::gl
