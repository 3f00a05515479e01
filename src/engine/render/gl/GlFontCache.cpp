/*
 * Opens UI font faces by weight and pixel size, measures glyphs, and draws them into a
 * GlGlyphAtlas when they are first needed. Init must succeed first, as it loads the font files
 * every face reads from. Metrics, Kerning, Entry and Place all get their face through Open, which
 * keeps the recently used ones. Place compares a glyph's generation with the atlas's to tell
 * whether its pixels are still there, and has Render draw them again if not.
 */
#include "engine/render/gl/GlFontCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace engine::gl {

namespace {

// Open faces kept at once: a screen uses a handful of sizes, best fit tries a few more.
constexpr size_t kMaxOpenFaces = 16;
// Glyph records kept before they are forgotten (their atlas places go with the atlas).
constexpr size_t kMaxGlyphs = 20000;

// The top bit holds the weight: size 16 gives 0x00000010 regular and 0x80000010 bold. GlyphKey
// puts this above the codepoint, so a bold 16 pixel 'A' is 0x8000001000000041.
std::uint32_t FaceKey(bool bold, int pixelSize) {
  return (bold ? 0x80000000u : 0u) | static_cast<std::uint32_t>(pixelSize);
}

std::uint64_t GlyphKey(bool bold, int pixelSize, char32_t codepoint) {
  return (static_cast<std::uint64_t>(FaceKey(bold, pixelSize)) << 32) | codepoint;
}

bool ReadFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !bytes.empty();
}

}  // namespace

GlFontCache::~GlFontCache() {
  // Faces must be closed before TTF_Quit, which shuts down the library they belong to.
  for (Face& f : faces_) TTF_CloseFont(f.font);
  if (ttfStarted_) TTF_Quit();
}

bool GlFontCache::Init(const std::string& regularPath, const std::string& boldPath, std::string& error) {
  const std::string* paths[2] = {&regularPath, &boldPath};
  for (int i = 0; i < 2; ++i) {
    if (!ReadFile(*paths[i], fileData_[i])) {
      error = "UI font " + *paths[i] + " is missing or unreadable (install the fonts-dejavu-core package)";
      return false;
    }
  }
  if (!ttfStarted_ && TTF_Init() != 0) {
    error = std::string("SDL_ttf did not start: ") + TTF_GetError();
    return false;
  }
  ttfStarted_ = true;
  // Opening one face of each weight finds a damaged font file now instead of at the first text
  // drawn.
  for (bool bold : {false, true}) {
    if (Open(bold, 16) == nullptr) {
      error = "UI font " + *paths[bold ? 1 : 0] + " cannot be read: " + TTF_GetError();
      return false;
    }
  }
  return true;
}

TTF_Font* GlFontCache::Open(bool bold, int pixelSize) {
  for (auto it = faces_.begin(); it != faces_.end(); ++it) {
    if (it->bold != bold || it->pixelSize != pixelSize) continue;
    // Moves the face to the front without copying it, so the list runs from most to least recently
    // used.
    faces_.splice(faces_.begin(), faces_, it);
    return it->font;
  }
  const std::vector<std::uint8_t>& data = fileData_[bold ? 1 : 0];
  // The stream reads the bytes in place, so fileData_ must stay unchanged while a face is open.
  // The 1 passed below makes SDL_ttf close the stream with the font.
  SDL_RWops* source = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
  TTF_Font* font = TTF_OpenFontRW(source, 1, pixelSize);
  if (font == nullptr) return nullptr;
  // Light hinting snaps to the pixel grid vertically only: crisp baselines and stems without
  // the distorted shapes full hinting gives at small sizes.
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  TTF_SetFontKerning(font, 1);
  faces_.push_front(Face{bold, pixelSize, font});
  // The seventeenth face pushes out the one unused longest, never the one just opened. A TTF_Font
  // pointer is therefore good only until other faces are opened.
  if (faces_.size() > kMaxOpenFaces) {
    TTF_CloseFont(faces_.back().font);
    faces_.pop_back();
  }
  return font;
}

FontMetrics GlFontCache::Metrics(bool bold, int pixelSize) {
  const std::uint32_t key = FaceKey(bold, pixelSize);
  if (auto it = metrics_.find(key); it != metrics_.end()) return it->second;
  FontMetrics m;
  if (TTF_Font* font = Open(bold, pixelSize)) {
    m.ascent = TTF_FontAscent(font);
    m.descent = TTF_FontDescent(font);
    // Descent is negative below the baseline: ascent 15 and descent -4 give lines at least 19
    // pixels apart, so neighbouring lines cannot overlap.
    m.lineSkip = std::max(TTF_FontLineSkip(font), m.ascent - m.descent);
  }
  metrics_.emplace(key, m);
  return m;
}

Glyph& GlFontCache::Entry(bool bold, int pixelSize, char32_t codepoint) {
  const std::uint64_t key = GlyphKey(bold, pixelSize, codepoint);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  // Forgets every record at once, which ends the references handed out earlier; a Glyph should not
  // be held across the lookup of another.
  if (glyphs_.size() >= kMaxGlyphs) glyphs_.clear();
  Glyph& glyph = glyphs_[key];
  TTF_Font* font = Open(bold, pixelSize);
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  if (font != nullptr && TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &advance) == 0)
    glyph.advance = advance;
  return glyph;
}

const Glyph& GlFontCache::Find(bool bold, int pixelSize, char32_t codepoint) {
  return Entry(bold, pixelSize, codepoint);
}

int GlFontCache::Kerning(bool bold, int pixelSize, char32_t left, char32_t right) {
  TTF_Font* font = Open(bold, pixelSize);
  return font != nullptr ? TTF_GetFontKerningSizeGlyphs32(font, left, right) : 0;
}

// SDL_ttf draws the glyph on a surface whose top row is `ascent` above the baseline and whose
// left column is at the pen, or at the glyph's left edge when that lies left of the pen. Only
// the inked part is kept.
void GlFontCache::Render(TTF_Font* font, int pixelSize, bool bold, char32_t codepoint, Glyph& glyph) {
  // Set before anything can fail: a glyph that cannot be drawn keeps size 0, and Place does not
  // try it again.
  glyph.rendered = true;
  glyph.size = {0, 0};
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  if (TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0) return;
  SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255});
  if (surface == nullptr) return;
  SDL_LockSurface(surface);
  const SDL_PixelFormat& format = *surface->format;
  const int w = surface->w;
  const int h = surface->h;
  coverage_.assign(static_cast<size_t>(w) * h, 0);
  glm::ivec2 lo(w, h), hi(-1, -1);
  for (int y = 0; y < h; ++y) {
    // Rows are stepped by pitch, in bytes, because a surface may pad them beyond its width.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < w; ++x) {
      const auto alpha = static_cast<std::uint8_t>((row[x] & format.Amask) >> format.Ashift);
      coverage_[static_cast<size_t>(y) * w + x] = alpha;
      if (alpha == 0) continue;
      lo = glm::min(lo, glm::ivec2(x, y));
      hi = glm::max(hi, glm::ivec2(x, y));
    }
  }
  SDL_UnlockSurface(surface);
  SDL_FreeSurface(surface);
  if (hi.x < 0) return;  // no ink
  // A glyph taller than the ascent pushes the surface's top row up to maxY. With ascent 15 and ink
  // from row 4 the offset is 11 above the baseline; with maxY 17 and ink from row 0 it is 17.
  const int top = std::max(Metrics(bold, pixelSize).ascent, maxY);
  // Both corners are inclusive: ink in columns 2 to 9 is 8 wide.
  glyph.size = hi - lo + 1;
  glyph.offset = {std::min(0, minX) + lo.x, top - lo.y};
  // Keep only the inked box, top row first.
  std::vector<std::uint8_t> ink(static_cast<size_t>(glyph.size.x) * glyph.size.y);
  for (int y = 0; y < glyph.size.y; ++y)
    std::copy_n(coverage_.begin() + static_cast<std::ptrdiff_t>((lo.y + y) * w + lo.x), glyph.size.x,
                ink.begin() + static_cast<std::ptrdiff_t>(y * glyph.size.x));
  // coverage_ now holds the packed box, and the next Render overwrites it, so Place passes it to
  // the atlas straight away.
  coverage_.swap(ink);
}

bool GlFontCache::Place(bool bold, int pixelSize, char32_t codepoint, GlGlyphAtlas& atlas, const Glyph*& found) {
  Glyph& glyph = Entry(bold, pixelSize, codepoint);
  found = &glyph;
  if (glyph.generation == atlas.generation()) return true;
  const bool fresh = !glyph.rendered;
  // Pixels are not kept per glyph, so an inked one is drawn again for a new atlas generation. A
  // glyph known to be blank, such as a space, is only marked current.
  if (fresh || glyph.size.x > 0) {
    TTF_Font* font = Open(bold, pixelSize);
    if (font == nullptr) return true;  // drawn as nothing
    Render(font, pixelSize, bold, codepoint, glyph);
  }
  // On failure the generation stays old, so a later Place of the same glyph tries again.
  if (glyph.size.x > 0 && !atlas.Add(glyph.size.x, glyph.size.y, coverage_.data(), glyph.size.x, glyph.atlasAt))
    return false;
  glyph.generation = atlas.generation();
  return true;
}

}  // namespace engine::gl
