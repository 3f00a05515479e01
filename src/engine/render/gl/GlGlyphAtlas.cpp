/*
 * Packs one-byte coverage bitmaps into a single GL_R8 texture, left to right on shelves that
 * follow one another in y. Init has to run first, as it sets the size and, through Clear, the
 * packing position. Each successful Add moves that position on and uploads one glyph; Clear
 * rewinds it and raises the generation, so callers holding older placements must add their glyphs
 * again.
 */
#include "engine/render/gl/GlGlyphAtlas.h"

#include <algorithm>
#include <vector>

namespace engine::gl {

namespace {
constexpr int kPadding = 1;  // empty texels between glyphs
}

GlGlyphAtlas::~GlGlyphAtlas() {
  if (texture_ != 0) glDeleteTextures(1, &texture_);
}

void GlGlyphAtlas::Init(int size) {
  size_ = size;
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  // Zeroed so the padding around glyphs reads as empty.
  const std::vector<std::uint8_t> empty(static_cast<size_t>(size) * size, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size, size, 0, GL_RED, GL_UNSIGNED_BYTE, empty.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  Clear();
}

void GlGlyphAtlas::Clear() {
  shelfY_ = kPadding;
  shelfHeight_ = 0;
  cursorX_ = kPadding;
  // Init's call takes this from 1 to 2, so a Glyph with the default generation 0 does not pass for
  // placed.
  ++generation_;
}

bool GlGlyphAtlas::Add(int width, int height, const std::uint8_t* coverage, int pitch, glm::ivec2& at) {
  // Too large even for an empty atlas, so clearing would not help: at size 256 the longest side
  // that fits is 254.
  if (width + 2 * kPadding > size_ || height + 2 * kPadding > size_) return false;
  if (cursorX_ + width + kPadding > size_) {  // next shelf
    // A shelf at row 1 whose tallest glyph is 12 puts the next one at row 14.
    shelfY_ += shelfHeight_ + kPadding;
    shelfHeight_ = 0;
    cursorX_ = kPadding;
  }
  if (shelfY_ + height + kPadding > size_) return false;
  at = {cursorX_, shelfY_};
  cursorX_ += width + kPadding;
  shelfHeight_ = std::max(shelfHeight_, height);
  // A cleared atlas still holds old texels: the glyph's padded box is written whole.
  const int boxWidth = width + 2 * kPadding;
  const int boxHeight = height + 2 * kPadding;
  std::vector<std::uint8_t> box(static_cast<size_t>(boxWidth) * boxHeight, 0);
  for (int y = 0; y < height; ++y)
    std::copy_n(coverage + static_cast<size_t>(y) * pitch, width,
                box.begin() + static_cast<std::ptrdiff_t>((y + kPadding) * boxWidth + kPadding));
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, texture_);
  // Rows are tightly packed bytes; under the default alignment of 4 a box 9 wide would be read 12
  // bytes a row.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexSubImage2D(GL_TEXTURE_2D, 0, at.x - kPadding, at.y - kPadding, boxWidth, boxHeight, GL_RED, GL_UNSIGNED_BYTE,
                  box.data());
  glActiveTexture(GL_TEXTURE0);
  return true;
}

}  // namespace engine::gl
