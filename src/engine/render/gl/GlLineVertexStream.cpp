/*
 * Owns one vertex array and buffer and draws a list of coloured triangles from them. Init creates
 * both and must precede Draw, which uploads the whole list again at each call.
 */
#include "engine/render/gl/GlLineVertexStream.h"

#include <cstddef>
#include <cstdint>

namespace engine::gl {

GlLineVertexStream::~GlLineVertexStream() {
  if (vertexArray_ != 0) glDeleteVertexArrays(1, &vertexArray_);
  if (vertexBuffer_ != 0) glDeleteBuffers(1, &vertexBuffer_);
}

void GlLineVertexStream::Init() {
  if (vertexArray_ != 0) return;
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(GlLineVertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(GlLineVertex),
                        reinterpret_cast<const void*>(static_cast<std::uintptr_t>(offsetof(GlLineVertex, color))));
  glBindVertexArray(0);
}

int GlLineVertexStream::Draw(const std::vector<GlLineVertex>& vertices) {
  if (vertices.empty()) return 0;
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // Capacity starts at 0, so the first list with content allocates. 300 vertices reserve room for
  // 600, and later lists up to that size only overwrite the front. The vertex array refers to the
  // buffer by name, so its layout survives the new storage.
  if (vertices.size() > capacity_) {
    capacity_ = vertices.size() * 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(GlLineVertex)), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices.size() * sizeof(GlLineVertex)), vertices.data());
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
  glBindVertexArray(0);
  return 1;
}

}  // namespace engine::gl
