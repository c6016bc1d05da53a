/*
 * Turns two GLSL sources into one linked GL program. Both stages go through the same compile
 * helper, and linking starts only once both have compiled. The program object owns the result and
 * deletes it when destroyed, so that must happen while the GL context is still current.
 */
#include "platform/render/gl/shader_program.h"

#include <vector>

namespace plat::gl {

namespace {

// Passes the version line as a separate string in front of the source, because GLSL wants it
// before everything else. On failure it deletes the shader and returns 0, which GL never uses for
// a real one.
GLuint compile(GLenum kind, const char* source, bool desktopGl, std::string& error) {
  const char* version = desktopGl ? "#version 330 core\n" : "#version 300 es\n";
  const char* parts[] = {version, source};
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The extra zero byte keeps the log a terminated string even when the driver reports a length
    // of 0.
    std::vector<char> log(static_cast<size_t>(length) + 1, '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    error =
        std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
  if (program_) glDeleteProgram(program_);
}

bool ShaderProgram::build(const char* vertexSource, const char* fragmentSource, bool desktopGl,
                          std::string& error) {
  GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource, desktopGl, error);
  if (!vertex) return false;
  GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource, desktopGl, error);
  if (!fragment) {
    glDeleteShader(vertex);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  glLinkProgram(program_);
  // Attached shaders are only marked for deletion here; GL frees them along with the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  // A program that failed to link stays in program_, and the destructor deletes it.
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(program_, sizeof log, nullptr, log);
    error = std::string("shader link: ") + log;
    return false;
  }
  return true;
}

}  // namespace plat::gl
