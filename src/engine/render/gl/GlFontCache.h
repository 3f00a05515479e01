#pragma once
// The UI's two faces (DejaVu Sans and DejaVu Sans Bold) at every pixel size the screens ask for:
// line metrics, glyph advances and kerning for laying text out, and glyph coverage placed in the
// shared atlas for drawing. SDL2_ttf renders each glyph once per face and size.

#include <glm/glm.hpp>

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/GlGlyphAtlas.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::gl {

// Line metrics of a face at a size, in pixels (y up from the baseline).
struct FontMetrics {
  int ascent = 0;
  int descent = 0;   // negative: below the baseline
  int lineSkip = 0;  // baseline to baseline
  int Height() const { return ascent - descent; }
};

struct Glyph {
  int advance = 0;  // pixels the pen moves
  // Where its coverage sits in the atlas (generation 0 or an old one: not placed yet).
  unsigned generation = 0;
  glm::ivec2 atlasAt{0};
  glm::ivec2 size{0};     // pixels; 0 for a glyph without ink (a space)
  glm::ivec2 offset{0};   // from the pen on the baseline to the bitmap's top-left, y up
  bool rendered = false;  // the bitmap's size and offset are known
};

class GlFontCache {
 public:
  GlFontCache() = default;
  GlFontCache(const GlFontCache&) = delete;
  GlFontCache& operator=(const GlFontCache&) = delete;
  ~GlFontCache();

  // Reads the two font files; false with a reason naming the missing file.
  bool Init(const std::string& regularPath, const std::string& boldPath, std::string& error);

  FontMetrics Metrics(bool bold, int pixelSize);
  // The glyph's advance (its coverage comes with Place).
  const Glyph& Find(bool bold, int pixelSize, char32_t codepoint);
  // Extra advance between two neighbours, pixels (usually 0 or negative).
  int Kerning(bool bold, int pixelSize, char32_t left, char32_t right);
  // Makes sure the glyph's coverage is in `atlas` (rendering it when needed); false when the
  // atlas is full (clear it and try again). A glyph without ink is always placed.
  bool Place(bool bold, int pixelSize, char32_t codepoint, GlGlyphAtlas& atlas, const Glyph*& glyph);

 private:
  struct Face {
    bool bold = false;
    int pixelSize = 0;
    TTF_Font* font = nullptr;
  };
  TTF_Font* Open(bool bold, int pixelSize);
  Glyph& Entry(bool bold, int pixelSize, char32_t codepoint);
  void Render(TTF_Font* font, int pixelSize, bool bold, char32_t codepoint, Glyph& glyph);

  bool ttfStarted_ = false;
  std::vector<std::uint8_t> fileData_[2];  // regular, bold; the open faces read from these
  std::list<Face> faces_;                  // most recently used first
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  std::unordered_map<std::uint32_t, FontMetrics> metrics_;
  std::vector<std::uint8_t> coverage_;  // scratch for one rendered glyph
};

}  // namespace engine::gl
