/*
 * Turns UTF-8 text into positioned glyphs and a caret inside a box. Layout decodes into text_ and
 * sets bold_ and size_, which the measuring and wrapping methods read instead of taking them as
 * arguments. When shrinking is allowed, it tries sizes by changing size_ and wrapping again, then
 * wraps once more at the chosen size and places each line. Because of that shared state, one
 * object handles one text at a time.
 */
#include "engine/render/gl/GlTextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine::gl {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsSpace(char32_t c) { return c == U' '; }

// The length of the sequence a UTF-8 lead byte starts and the bits it carries; 0 for a byte
// that cannot start one.
int SequenceLength(unsigned char lead, char32_t& bits) {
  // The comma operator stores the payload bits, then returns the length. For bytes C3 A9, the lead
  // gives 3 and length 2, and Decode then forms 3 << 6 | 0x29 = 0xE9.
  if (lead < 0x80) return bits = lead, 1;
  if ((lead & 0xE0) == 0xC0) return bits = lead & 0x1F, 2;
  if ((lead & 0xF0) == 0xE0) return bits = lead & 0x0F, 3;
  if ((lead & 0xF8) == 0xF0) return bits = lead & 0x07, 4;
  return 0;
}

}  // namespace

std::u32string GlTextLayout::Decode(std::string_view utf8) {
  std::u32string out;
  // Each code point uses at least one byte, so the byte count is an upper bound.
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    char32_t c = 0;
    const int length = SequenceLength(static_cast<unsigned char>(utf8[i]), c);
    bool ok = length > 0 && i + length <= utf8.size();
    for (int k = 1; ok && k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      ok = (next & 0xC0) == 0x80;
      c = (c << 6) | (next & 0x3F);
    }
    if (!ok) {
      out.push_back(kReplacement);
      // Only one byte is skipped, so a valid character right after a broken lead is still decoded.
      // A sequence cut short may therefore give several replacements.
      ++i;
      continue;
    }
    i += static_cast<size_t>(length);
    if (c == U'\t') c = U' ';
    if (c < 0x20 && c != U'\n') continue;
    if (c == 0x7F || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = kReplacement;
    out.push_back(c);
  }
  return out;
}

// A previous of 0 marks the start of a line, where no kerning applies.
int GlTextLayout::Advance(char32_t previous, char32_t c) const {
  const int kerning = previous != 0 ? fonts_.Kerning(bold_, size_, previous, c) : 0;
  return fonts_.Find(bold_, size_, c).advance + kerning;
}

int GlTextLayout::Measure(size_t begin, size_t end) const {
  int width = 0;
  for (size_t i = begin; i < end; ++i) width += Advance(i > begin ? text_[i - 1] : 0, text_[i]);
  return width;
}

std::vector<GlTextLayout::Line> GlTextLayout::Wrap(int maxWidth, bool& brokeWord) const {
  brokeWord = false;
  std::vector<Line> lines;
  auto finish = [&](size_t begin, size_t end) {
    // Trailing spaces are left out of the width so that centred and right-aligned lines sit by
    // their visible text, yet they stay in the range so the caret moves past them.
    size_t inked = end;
    while (inked > begin && IsSpace(text_[inked - 1])) --inked;
    lines.push_back(Line{begin, end, Measure(begin, inked)});
  };
  size_t begin = 0;
  size_t lastSpace = std::u32string::npos;  // where the current line may break
  int pen = 0;
  for (size_t i = 0; i < text_.size(); ++i) {
    const char32_t c = text_[i];
    if (c == U'\n') {
      finish(begin, i);
      begin = i + 1;
      pen = 0;
      lastSpace = std::u32string::npos;
      continue;
    }
    int advance = Advance(i > begin ? text_[i - 1] : 0, c);
    // Spaces may hang past the edge without wrapping, and i > begin leaves at least one character
    // on every line, so a very narrow box cannot loop without progress. With 10-pixel characters,
    // no kerning and a width of 50, "ab cde" overflows at e: the first line becomes "ab " with
    // width 20 and the next starts at c.
    if (maxWidth > 0 && !IsSpace(c) && i > begin && pen + advance > maxWidth) {
      if (lastSpace != std::u32string::npos && lastSpace >= begin) {
        finish(begin, lastSpace + 1);
        begin = lastSpace + 1;
      } else {
        finish(begin, i);
        begin = i;
        brokeWord = true;
      }
      lastSpace = std::u32string::npos;
      // The characters carried over are measured afresh, since the first of them no longer kerns
      // with the space before it.
      pen = Measure(begin, i);
      advance = Advance(i > begin ? text_[i - 1] : 0, c);
    }
    if (IsSpace(c)) lastSpace = i;
    pen += advance;
  }
  // Runs even for empty text or after a final line break, so there is at least one line and
  // lines.size() - 1 cannot wrap around.
  finish(begin, text_.size());
  return lines;
}

// Tests the current size_, so the caller sets that first.
bool GlTextLayout::Fits(glm::vec2 boxSize) {
  bool brokeWord = false;
  const std::vector<Line> lines = Wrap(static_cast<int>(std::floor(boxSize.x)), brokeWord);
  const FontMetrics m = fonts_.Metrics(bold_, size_);
  const int height = static_cast<int>(lines.size() - 1) * m.lineSkip + m.Height();
  return !brokeWord && static_cast<float>(height) <= boxSize.y;
}

TextLayout GlTextLayout::Layout(std::string_view utf8, bool bold, int pixelSize, int minPixelSize, glm::vec2 boxMin,
                                glm::vec2 boxSize, TextAnchor alignment) {
  text_ = Decode(utf8);
  bold_ = bold;
  size_ = std::max(pixelSize, 1);
  if (minPixelSize > 0 && minPixelSize < size_) {
    // The largest size that fits; fitting grows with shrinking size, so a bisection finds it.
    const int largest = size_;
    if (!Fits(boxSize)) {
      int lo = minPixelSize;  // answer when nothing fits
      int hi = largest - 1;
      while (lo < hi) {
        // Rounding up guarantees progress: with lo 10 and hi 11, rounding down would try 10
        // forever. From 10 to 19 it tries 15 first, then 17 if that fits.
        size_ = (lo + hi + 1) / 2;
        if (Fits(boxSize))
          lo = size_;
        else
          hi = size_ - 1;
      }
      // The last size tried may have failed, so size_ is set to the answer. The minimum is
      // accepted even if the text does not fit there.
      size_ = lo;
    }
  }

  TextLayout out;
  out.pixelSize = size_;
  out.metrics = fonts_.Metrics(bold_, size_);
  bool brokeWord = false;
  const std::vector<Line> lines = Wrap(static_cast<int>(std::floor(boxSize.x)), brokeWord);
  out.lines = static_cast<int>(lines.size());
  const FontMetrics& m = out.metrics;
  const float blockHeight = static_cast<float>((out.lines - 1) * m.lineSkip + m.Height());
  const int row = static_cast<int>(alignment) / 3;     // 0 upper, 1 middle, 2 lower
  const int column = static_cast<int>(alignment) % 3;  // 0 left, 1 centre, 2 right
  const float boxTop = boxMin.y + boxSize.y;
  // With y up, a block 40 high centred in a box 100 high has its top at 70, leaving 30 on either
  // side.
  const float top = row == 0 ? boxTop : row == 1 ? boxMin.y + (boxSize.y + blockHeight) * 0.5f : boxMin.y + blockHeight;
  const float firstBaseline = std::round(top) - static_cast<float>(m.ascent);
  for (size_t l = 0; l < lines.size(); ++l) {
    const Line& line = lines[l];
    const auto width = static_cast<float>(line.width);
    const float x = std::round(column == 0   ? boxMin.x
                               : column == 1 ? boxMin.x + (boxSize.x - width) * 0.5f
                                             : boxMin.x + boxSize.x - width);
    const float baseline = firstBaseline - static_cast<float>(l) * static_cast<float>(m.lineSkip);
    int pen = 0;
    for (size_t i = line.begin; i < line.end; ++i) {
      // Kerning shifts the glyph itself, so it is added before the pen is recorded and the advance
      // after. These are the same sums as in Measure, which keeps the aligned width true.
      pen += i > line.begin ? fonts_.Kerning(bold_, size_, text_[i - 1], text_[i]) : 0;
      out.glyphs.push_back(TextLayout::Pen{text_[i], {x + static_cast<float>(pen), baseline}});
      pen += fonts_.Find(bold_, size_, text_[i]).advance;
    }
    // Overwritten by each line, so the last one decides; an empty last line puts the caret at its
    // start.
    out.caret = {x + static_cast<float>(pen), baseline};
  }
  return out;
}

}  // namespace engine::gl
