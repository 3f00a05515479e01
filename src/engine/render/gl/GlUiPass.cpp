#include "engine/render/gl/GlUiPass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/render/gl/GlFillShape.h"
#include "engine/render/gl/GlFontCache.h"
#include "engine/render/gl/GlGlyphAtlas.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTextLayout.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/render/gl/GlUiBatch.h"
#include "engine/render/gl/GlUiShaders.h"

namespace engine::gl {

namespace {

constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr int kAtlasSize = 1024;           // texels a side: a screen or two of glyphs at several sizes
constexpr float kDefaultFontSize = 14.0f;  // pixels, for a text item that names none
constexpr int kMaxFontSize = 512;          // pixels

// How one item's vertices are made: its rectangle for the rounded-corner distance, its colour and
// kind, and the rotation about its pivot.
struct ItemFrame {
  glm::vec2 centre{0.0f};
  glm::vec2 half{0.0f};
  float radius = 0.0f;
  UiVertexKind kind = UiVertexKind::Plain;
  glm::vec4 color{1.0f};
  glm::vec2 pivot{0.0f};
  float cos = 1.0f;
  float sin = 0.0f;

  UiVertex Vertex(glm::vec2 p, glm::vec2 uv) const {
    const glm::vec2 d = p - pivot;
    const glm::vec2 turned = pivot + glm::vec2(d.x * cos - d.y * sin, d.x * sin + d.y * cos);
    return UiVertex{turned, uv, color, p - centre, glm::vec4(half, radius, static_cast<float>(kind))};
  }
};

ItemFrame FrameOf(const UiDrawItem& item, glm::vec2 lo, glm::vec2 hi, float scale) {
  ItemFrame f;
  f.centre = (lo + hi) * 0.5f;
  f.half = (hi - lo) * 0.5f;
  f.color = item.color;
  f.pivot = item.pivot * scale;
  const float radians = item.rotation * 3.14159265358979f / 180.0f;
  f.cos = std::cos(radians);
  f.sin = std::sin(radians);
  return f;
}

// The part of `lo`..`hi` a sprite of `aspect` (width / height) fills without stretching, placed
// by the element's pivot the way the rectangle itself is.
void FitAspect(const UiDrawItem& item, float aspect, float scale, glm::vec2& lo, glm::vec2& hi) {
  const glm::vec2 size = hi - lo;
  if (aspect <= 0.0f || size.x <= 0.0f || size.y <= 0.0f) return;
  glm::vec2 fitted = size;
  if (size.x / size.y > aspect)
    fitted.x = size.y * aspect;
  else
    fitted.y = size.x / aspect;
  const glm::vec2 pivot = glm::clamp((item.pivot * scale - lo) / size, glm::vec2(0.0f), glm::vec2(1.0f));
  lo += (size - fitted) * pivot;
  hi = lo + fitted;
}

}  // namespace

struct GlUiPass::State {
  GlProgram program;
  GlUiBatch batch;
  GlTextureCache textures;
  GlGlyphAtlas atlas;
  GlFontCache fonts;
  GlTextLayout layout{fonts};
  std::vector<UiVertex> vertices;  // scratch for one item
  bool ready = false;

  bool DrawImage(const UiDrawItem& item, float scale);
  bool DrawText(const UiDrawItem& item, float scale);
  // The glyph in the atlas; clears the atlas when it is full, after drawing what uses it (the
  // batch, and the glyph vertices of the text being laid out in `vertices`).
  const Glyph* PlaceGlyph(bool bold, int pixelSize, char32_t codepoint);
};

bool GlUiPass::State::DrawImage(const UiDrawItem& item, float scale) {
  glm::vec2 lo = item.screenRect.min() * scale;
  glm::vec2 hi = item.screenRect.max() * scale;
  const Texture* texture = item.sprite != nullptr ? item.sprite->texture.get() : nullptr;
  const glm::vec4 uvRect = item.sprite != nullptr ? item.sprite->rect : glm::vec4(0, 0, 1, 1);
  if (texture != nullptr && item.preserveAspect && texture->height > 0 && uvRect.w > 0.0f)
    FitAspect(item, (uvRect.z * static_cast<float>(texture->width)) / (uvRect.w * static_cast<float>(texture->height)),
              scale, lo, hi);
  if (hi.x - lo.x <= 0.0f || hi.y - lo.y <= 0.0f) return false;

  std::vector<glm::vec2> unit;
  if (item.imageType == ImageType::Filled)
    unit = GlFillShape::Triangles(static_cast<FillMethod>(std::clamp(item.fillMethod, 0, 4)), item.fillOrigin,
                                  item.fillClockwise, item.fillAmount);
  else
    unit = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
  if (unit.empty()) return false;

  ItemFrame frame = FrameOf(item, lo, hi, scale);
  frame.radius = std::min({item.cornerRadius * scale, frame.half.x, frame.half.y});
  frame.kind = texture != nullptr ? UiVertexKind::Sprite : UiVertexKind::Plain;
  const GLuint id = texture != nullptr ? textures.Get(item.sprite->texture) : 0;
  vertices.clear();
  for (glm::vec2 q : unit) {
    // The sprite's rectangle counts up from the image's bottom; the texture's t from its top row.
    const glm::vec2 uv(uvRect.x + q.x * uvRect.z, 1.0f - (uvRect.y + q.y * uvRect.w));
    vertices.push_back(frame.Vertex(lo + q * (hi - lo), uv));
  }
  batch.Add(vertices.data(), vertices.size(), id);
  return true;
}

const Glyph* GlUiPass::State::PlaceGlyph(bool bold, int pixelSize, char32_t codepoint) {
  const Glyph* glyph = nullptr;
  if (fonts.Place(bold, pixelSize, codepoint, atlas, glyph)) return glyph;
  // What is queued still reads the old places: the glyphs of this text laid out so far, then
  // everything before it, are drawn before the atlas is cleared.
  batch.Add(vertices.data(), vertices.size(), 0);
  vertices.clear();
  batch.Flush();
  atlas.Clear();
  return fonts.Place(bold, pixelSize, codepoint, atlas, glyph) ? glyph : nullptr;
}

bool GlUiPass::State::DrawText(const UiDrawItem& item, float scale) {
  const glm::vec2 lo = item.screenRect.min() * scale;
  const glm::vec2 hi = item.screenRect.max() * scale;
  if (hi.x - lo.x <= 0.0f || hi.y - lo.y <= 0.0f) return false;
  const float fontSize = item.fontSize > 0.0f ? item.fontSize : kDefaultFontSize;
  const int pixelSize = std::clamp(static_cast<int>(std::lround(fontSize * scale)), 1, kMaxFontSize);
  const int minSize = item.bestFitMinSize > 0.0f
                          ? std::clamp(static_cast<int>(std::lround(item.bestFitMinSize * scale)), 1, pixelSize)
                          : 0;
  const TextLayout text = layout.Layout(item.text, item.bold, pixelSize, minSize, lo, hi - lo, item.alignment);
  ItemFrame frame = FrameOf(item, lo, hi, scale);
  frame.kind = UiVertexKind::Glyph;
  const auto atlasSize = static_cast<float>(atlas.size());
  vertices.clear();
  for (const TextLayout::Pen& pen : text.glyphs) {
    const Glyph* glyph = PlaceGlyph(item.bold, text.pixelSize, pen.codepoint);
    if (glyph == nullptr || glyph->size.x == 0) continue;
    // The glyph's box, clipped to the text's rectangle; the texture coordinates follow the clip.
    const glm::vec2 boxLo(pen.at.x + static_cast<float>(glyph->offset.x),
                          pen.at.y + static_cast<float>(glyph->offset.y - glyph->size.y));
    const glm::vec2 boxHi = boxLo + glm::vec2(glyph->size);
    const glm::vec2 clipLo = glm::max(boxLo, lo);
    const glm::vec2 clipHi = glm::min(boxHi, hi);
    if (clipLo.x >= clipHi.x || clipLo.y >= clipHi.y) continue;
    const glm::vec2 at(glyph->atlasAt);
    // Atlas rows run downwards from the glyph's top.
    const glm::vec2 uvLo = glm::vec2(at.x + (clipLo.x - boxLo.x), at.y + (boxHi.y - clipLo.y)) / atlasSize;
    const glm::vec2 uvHi = glm::vec2(at.x + (clipHi.x - boxLo.x), at.y + (boxHi.y - clipHi.y)) / atlasSize;
    const UiVertex a = frame.Vertex(clipLo, uvLo);
    const UiVertex b = frame.Vertex({clipHi.x, clipLo.y}, {uvHi.x, uvLo.y});
    const UiVertex c = frame.Vertex(clipHi, uvHi);
    const UiVertex d = frame.Vertex({clipLo.x, clipHi.y}, {uvLo.x, uvHi.y});
    vertices.insert(vertices.end(), {a, b, c, a, c, d});
  }
  if (item.caret) {
    // A bar from the descender to the ascender, a little after the last character.
    frame.kind = UiVertexKind::Plain;
    const float width = std::max(1.0f, std::round(static_cast<float>(text.pixelSize) / 16.0f));
    const float gap = std::max(1.0f, std::round(static_cast<float>(text.pixelSize) / 14.0f));
    const float x = std::min(text.caret.x + gap, hi.x - width);
    const glm::vec2 barLo = glm::max(glm::vec2(x, text.caret.y + static_cast<float>(text.metrics.descent)), lo);
    const glm::vec2 barHi = glm::min(glm::vec2(x + width, text.caret.y + static_cast<float>(text.metrics.ascent)), hi);
    if (barLo.x < barHi.x && barLo.y < barHi.y) {
      const UiVertex a = frame.Vertex(barLo, {0, 0});
      const UiVertex b = frame.Vertex({barHi.x, barLo.y}, {0, 0});
      const UiVertex c = frame.Vertex(barHi, {0, 0});
      const UiVertex d = frame.Vertex({barLo.x, barHi.y}, {0, 0});
      vertices.insert(vertices.end(), {a, b, c, a, c, d});
    }
  }
  if (vertices.empty()) return false;
  batch.Add(vertices.data(), vertices.size(), 0);
  return true;
}

GlUiPass::GlUiPass() : state_(new State) {}
GlUiPass::~GlUiPass() { delete state_; }

bool GlUiPass::Init(std::string& error) {
  State& s = *state_;
  if (s.ready) return true;
  if (!s.fonts.Init(kRegularFont, kBoldFont, error)) return false;
  if (!s.program.Build(kUiVertexShader, kUiFragmentShader, error)) {
    error = "UI shader: " + error;
    return false;
  }
  s.batch.Init();
  s.atlas.Init(kAtlasSize);
  s.ready = true;
  return true;
}

void GlUiPass::Draw(const std::vector<UiDrawItem>& items, int width, int height, float scale, GlFrameStats& stats) {
  State& s = *state_;
  if (!s.ready || items.empty() || width <= 0 || height <= 0) return;
  s.textures.DropFreed();
  const GLboolean depthTest = glIsEnabled(GL_DEPTH_TEST);
  const GLboolean cullFace = glIsEnabled(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // colours are premultiplied
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glViewport(0, 0, width, height);
  s.program.Use();
  glUniform2f(s.program.Uniform("u_viewport"), static_cast<float>(width), static_cast<float>(height));
  glUniform1i(s.program.Uniform("u_image"), 0);
  glUniform1i(s.program.Uniform("u_glyphs"), 1);

  s.batch.Begin(s.atlas.texture(), stats);
  for (const UiDrawItem& item : items) {
    if (item.color.a <= 0.0f) continue;
    const bool drawn = item.kind == UiDrawItem::Kind::Text ? s.DrawText(item, scale) : s.DrawImage(item, scale);
    if (drawn) ++stats.uiItems;
  }
  s.batch.End();

  glDisable(GL_BLEND);
  if (depthTest) glEnable(GL_DEPTH_TEST);
  if (cullFace) glEnable(GL_CULL_FACE);
}

}  // namespace engine::gl
