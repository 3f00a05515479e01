#pragma once
// Sets a UI text in its rectangle: UTF-8 decoding, word wrap at the rectangle's width (explicit
// line breaks kept, a word wider than the line broken where it must), best fit (the largest
// whole pixel size between the minimum and the text's size at which the text fits without
// breaking words), kerning and the nine anchors. Pens and baselines land on whole pixels so
// glyphs stay crisp.

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/gl/GlFontCache.h"
#include "engine/ui/Text.h"

namespace engine::gl {

struct TextLayout {
  struct Pen {
    char32_t codepoint = 0;
    glm::vec2 at{0.0f};  // pixels: the pen on the baseline, y up
  };
  int pixelSize = 0;  // the size chosen (best fit may shrink it)
  FontMetrics metrics;
  std::vector<Pen> glyphs;
  int lines = 0;
  glm::vec2 caret{0.0f};  // the pen after the last character, on the last baseline
};

class GlTextLayout {
 public:
  explicit GlTextLayout(GlFontCache& fonts) : fonts_(fonts) {}

  // Lays `utf8` out in `box` (pixels, bottom-left origin) at `pixelSize`; with a `minPixelSize`
  // above 0, shrinks down to it until the text fits the box.
  TextLayout Layout(std::string_view utf8, bool bold, int pixelSize, int minPixelSize, glm::vec2 boxMin,
                    glm::vec2 boxSize, TextAnchor alignment);

  // UTF-8 to code points; a broken sequence gives U+FFFD. Tabs become spaces, other control
  // characters but the line break are dropped.
  static std::u32string Decode(std::string_view utf8);

 private:
  struct Line {
    size_t begin = 0;
    size_t end = 0;  // one past the last character, trailing spaces included
    int width = 0;   // pixels, trailing spaces left out
  };
  // Pixels from the first character's pen to the pen after the last of [begin, end).
  int Measure(size_t begin, size_t end) const;
  int Advance(char32_t previous, char32_t c) const;
  // Greedy word wrap at `maxWidth` pixels (none when 0 or less); `brokeWord` tells whether a
  // word had to be split.
  std::vector<Line> Wrap(int maxWidth, bool& brokeWord) const;
  bool Fits(glm::vec2 boxSize);

  GlFontCache& fonts_;
  std::u32string text_;
  bool bold_ = false;
  int size_ = 0;
};

}  // namespace engine::gl
