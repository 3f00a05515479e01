#pragma once
// One texture holding the coverage of every glyph the UI has drawn, of every font and size, so a
// screen of text draws from a single texture. Glyphs are packed on shelves with a pixel of
// space around each (filtering never reads a neighbour). When it is full it is cleared and
// refilled with what is on screen; `generation` tells stale placements apart.

#include <epoxy/gl.h>

#include <glm/glm.hpp>

#include <cstdint>

namespace engine::gl {

class GlGlyphAtlas {
 public:
  GlGlyphAtlas() = default;
  GlGlyphAtlas(const GlGlyphAtlas&) = delete;
  GlGlyphAtlas& operator=(const GlGlyphAtlas&) = delete;
  ~GlGlyphAtlas();

  // Makes the texture, `size` x `size` texels of one byte; needs a current context.
  void Init(int size);
  // Copies a `width` x `height` coverage bitmap (rows `pitch` bytes apart, top row first) into a
  // free place and returns its top-left texel; false when the atlas is full.
  bool Add(int width, int height, const std::uint8_t* coverage, int pitch, glm::ivec2& at);
  // Forgets every glyph (their texels are overwritten from now on).
  void Clear();

  GLuint texture() const { return texture_; }
  int size() const { return size_; }
  unsigned generation() const { return generation_; }

 private:
  GLuint texture_ = 0;
  int size_ = 0;
  unsigned generation_ = 1;
  // The shelf being filled: its top, its height so far, and the next free column.
  int shelfY_ = 0;
  int shelfHeight_ = 0;
  int cursorX_ = 0;
};

}  // namespace engine::gl
