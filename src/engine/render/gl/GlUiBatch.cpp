/*
 * Queues triangles in memory and streams them to one vertex buffer, drawing when the sprite
 * texture must change or the frame ends. Init comes once before the first Begin; each frame then
 * runs Begin, any number of Add and Flush calls, and End. Begin binds the vertex array that Flush
 * draws with, so it must stay bound until End.
 */
#include "engine/render/gl/GlUiBatch.h"

#include <cstddef>

namespace engine::gl {

GlUiBatch::~GlUiBatch() {
  if (buffer_ != 0) glDeleteBuffers(1, &buffer_);
  if (vertexArray_ != 0) glDeleteVertexArrays(1, &vertexArray_);
}

void GlUiBatch::Init() {
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &buffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
  struct Attribute {
    GLuint location;
    GLint size;
    size_t offset;
  };
  const Attribute attributes[] = {{0, 2, offsetof(UiVertex, position)},
                                  {1, 2, offsetof(UiVertex, uv)},
                                  {2, 4, offsetof(UiVertex, color)},
                                  {3, 2, offsetof(UiVertex, local)},
                                  {4, 4, offsetof(UiVertex, shape)}};
  for (const Attribute& a : attributes) {
    glEnableVertexAttribArray(a.location);
    // The vertex array remembers this buffer and layout, so later reallocations of the same buffer
    // need no new setup.
    glVertexAttribPointer(a.location, a.size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(a.offset));
  }
  glBindVertexArray(0);
}

void GlUiBatch::Begin(GLuint glyphTexture, GlFrameStats& stats) {
  vertices_.clear();
  spriteTexture_ = 0;
  glyphTexture_ = glyphTexture;
  // Held by pointer until End, so the stats must outlive the frame.
  stats_ = &stats;
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
}

void GlUiBatch::Add(const UiVertex* vertices, size_t count, GLuint texture) {
  // Vertices with texture 0 join any batch. The sequence 0, 5, 0, 5, 7 flushes only before 7,
  // giving two draws with the one in End.
  if (texture != 0 && texture != spriteTexture_) {
    if (spriteTexture_ != 0) Flush();
    spriteTexture_ = texture;
  }
  vertices_.insert(vertices_.end(), vertices, vertices + count);
}

void GlUiBatch::Flush() {
  if (vertices_.empty()) return;
  // Bound here, not as vertices come: uploading a new sprite or glyph binds textures too.
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, glyphTexture_);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, spriteTexture_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  // Orphaning the buffer each draw lets the driver keep the previous one in flight.
  if (vertices_.size() > bufferCapacity_) bufferCapacity_ = vertices_.size() * 2;
  // Capacity doubles the need only when exceeded: 100 vertices allocate 200, and a later 150 keeps
  // that size.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bufferCapacity_ * sizeof(UiVertex)), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(UiVertex)), vertices_.data());
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  if (stats_ != nullptr) ++stats_->drawCalls;
  vertices_.clear();
  // With no texture claimed, the next sprite can start a batch without a flush.
  spriteTexture_ = 0;
}

void GlUiBatch::End() {
  // Must precede the unbinding and the reset of stats_, since the last draw uses both.
  Flush();
  glBindVertexArray(0);
  stats_ = nullptr;
}

}  // namespace engine::gl
