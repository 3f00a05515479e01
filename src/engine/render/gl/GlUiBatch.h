#pragma once
// Collects the UI's triangles and draws them in as few glDrawArrays as the textures allow: a
// batch breaks only when a sprite needs another texture than the one bound (or the glyph atlas
// changes), so plain panels, the sprites of one texture and text all go in one draw.

#include <epoxy/gl.h>

#include <glm/glm.hpp>

#include <vector>

#include "engine/render/gl/GlFrameStats.h"

namespace engine::gl {

// What the fragment shader does with a vertex (GlUiShaders.h).
enum class UiVertexKind { Plain = 0, Sprite = 1, Glyph = 2 };

struct UiVertex {
  glm::vec2 position;  // framebuffer pixels
  glm::vec2 uv;
  glm::vec4 color;  // straight alpha
  glm::vec2 local;  // pixels from the rectangle's centre, before rotation
  glm::vec4 shape;  // half width, half height, corner radius (pixels), kind
};

class GlUiBatch {
 public:
  GlUiBatch() = default;
  GlUiBatch(const GlUiBatch&) = delete;
  GlUiBatch& operator=(const GlUiBatch&) = delete;
  ~GlUiBatch();

  // Makes the vertex array and buffer; needs a current context.
  void Init();
  // Starts a frame that counts its draws in `stats`; the program samples sprites on texture unit
  // 0 and glyphs on unit 1.
  void Begin(GLuint glyphTexture, GlFrameStats& stats);
  // Triangles (three vertices each) that sample `texture` (0: none) on unit 0.
  void Add(const UiVertex* vertices, size_t count, GLuint texture);
  // Draws what is collected (one glDrawArrays).
  void Flush();
  // Ends the frame: draws the rest.
  void End();

 private:
  std::vector<UiVertex> vertices_;
  GLuint spriteTexture_ = 0;  // what the queued sprite vertices sample; 0 while none does
  GLuint glyphTexture_ = 0;
  GlFrameStats* stats_ = nullptr;
  GLuint vertexArray_ = 0;
  GLuint buffer_ = 0;
  size_t bufferCapacity_ = 0;  // vertices
};

}  // namespace engine::gl
