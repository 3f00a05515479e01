#pragma once
// One streamed buffer of unlit, coloured triangles (GlLineVertex) and its vertex layout: what the
// line and particle passes fill each frame and draw in a single call with the line program. The
// buffer grows to twice what a frame needed and is never shrunk.

#include <epoxy/gl.h>

#include <glm/glm.hpp>
#include <vector>

namespace engine::gl {

struct GlLineVertex {
  glm::vec3 position;  // world, metres
  glm::vec4 color;
};

class GlLineVertexStream {
 public:
  GlLineVertexStream() = default;
  GlLineVertexStream(const GlLineVertexStream&) = delete;
  GlLineVertexStream& operator=(const GlLineVertexStream&) = delete;
  ~GlLineVertexStream();

  void Init();
  // Uploads `vertices` and draws them as triangles; returns the draw calls (0 when empty, else 1).
  int Draw(const std::vector<GlLineVertex>& vertices);

 private:
  GLuint vertexArray_ = 0;
  GLuint vertexBuffer_ = 0;
  size_t capacity_ = 0;  // vertices the buffer holds
};

}  // namespace engine::gl
