#pragma once
// A compiled and linked GLSL ES 3.0 program, with its uniform locations looked up once by name.
// Every GL call of the engine lives under engine/render/gl.

#include <epoxy/gl.h>

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine::gl {

class GlProgram {
 public:
  GlProgram() = default;
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram();

  // Compiles and links; on failure returns false with the driver's log in `error`. The sources
  // are given without the "#version" line, which is added for GLSL ES 3.00.
  bool Build(std::string_view vertexSource, std::string_view fragmentSource, std::string& error);
  void Use() const { glUseProgram(program_); }
  GLuint id() const { return program_; }
  // -1 for a uniform the program does not have (or the compiler removed).
  GLint Uniform(const char* name);

 private:
  GLuint program_ = 0;
  std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace engine::gl
