#include "engine/render/gl/GlTextLayout.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/gl/GlFontCache.h"

using namespace engine;
using engine::gl::GlFontCache;
using engine::gl::GlTextLayout;
using engine::gl::TextLayout;

namespace {

constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Layout needs the fonts' metrics only, no GL context.
struct Fonts {
  GlFontCache cache;
  std::string error;
  bool ok = cache.Init(kRegular, kBold, error);
};

}  // namespace

TEST(GlUiPassFonts, MissingFontFileFailsInitNamingTheFile) {
  GlFontCache cache;
  std::string error;
  EXPECT_FALSE(cache.Init("/nonexistent/DejaVuSans.ttf", kBold, error));
  EXPECT_NE(error.find("/nonexistent/DejaVuSans.ttf"), std::string::npos) << error;
  EXPECT_NE(error.find("fonts-dejavu-core"), std::string::npos) << error;
}

TEST(GlUiPassTextLayout, DecodesUtf8AndReplacesBrokenSequences) {
  const struct {
    const char* name;
    std::string utf8;
    std::u32string expected;
  } cases[] = {
      {"ascii", "Bus 7", U"Bus 7"},
      {"two and three byte characters", "Zoë €5", U"Zoë €5"},
      {"four bytes", "\xF0\x9F\x9A\x8C", U"\U0001F68C"},
      {"cut short at the end", "ab\xC3", U"ab\uFFFD"},
      {"stray continuation byte", "a\x80z", U"a\uFFFDz"},
      {"tab to space, other controls dropped, line break kept", "a\tb\rc\nd", U"a bc\nd"},
  };
  for (const auto& c : cases) EXPECT_EQ(GlTextLayout::Decode(c.utf8), c.expected) << c.name;
}

TEST(GlUiPassTextLayout, WrapsAtSpacesAndBreaksOnlyWordsThatCannotFit) {
  Fonts fonts;
  ASSERT_TRUE(fonts.ok) << fonts.error;
  GlTextLayout layout(fonts.cache);
  const struct {
    const char* name;
    std::string text;
    float width;
    int rows;
  } cases[] = {
      {"fits on one line", "Main Street", 400, 1},
      {"one word a line", "Main Street Station", 130, 3},
      {"explicit line breaks", "A\nB\n\nC", 400, 4},
      {"a word wider than the line", "Oberlandlinienbus", 60, 4},
      {"no width: no wrapping", "Main Street Station", 0, 1},
  };
  for (const auto& c : cases) {
    const TextLayout l = layout.Layout(c.text, false, 24, 0, {0, 0}, {c.width, 500}, TextAnchor::UpperLeft);
    EXPECT_EQ(l.lines, c.rows) << c.name;
    for (const TextLayout::Pen& p : l.glyphs) {
      if (c.width > 0 && p.codepoint != U' ') {
        EXPECT_LE(p.at.x + fonts.cache.Find(false, 24, p.codepoint).advance, c.width + 1) << c.name;
      }
    }
  }
}

TEST(GlUiPassTextLayout, BestFitPicksTheLargestSizeThatFits) {
  Fonts fonts;
  ASSERT_TRUE(fonts.ok) << fonts.error;
  GlTextLayout layout(fonts.cache);
  const glm::vec2 box(220, 50);
  const std::string text = "Passengers waiting";
  const TextLayout fitted = layout.Layout(text, true, 60, 10, {0, 0}, box, TextAnchor::MiddleCenter);
  ASSERT_LT(fitted.pixelSize, 60);
  ASSERT_GT(fitted.pixelSize, 10);
  auto fits = [&](int size) {
    const TextLayout l = layout.Layout(text, true, size, 0, {0, 0}, box, TextAnchor::UpperLeft);
    const int height = (l.lines - 1) * l.metrics.lineSkip + l.metrics.Height();
    bool wordsWhole = true;  // each line starts at a word
    for (size_t i = 1; i < l.glyphs.size(); ++i)
      if (l.glyphs[i].at.y != l.glyphs[i - 1].at.y && l.glyphs[i - 1].codepoint != U' ') wordsWhole = false;
    return height <= box.y && wordsWhole;
  };
  EXPECT_TRUE(fits(fitted.pixelSize));
  EXPECT_FALSE(fits(fitted.pixelSize + 1));
  // Text that fits keeps its size; text that never fits gets the minimum.
  EXPECT_EQ(layout.Layout("Go", true, 30, 10, {0, 0}, box, TextAnchor::MiddleCenter).pixelSize, 30);
  EXPECT_EQ(layout.Layout(text, true, 60, 40, {0, 0}, {20, 20}, TextAnchor::MiddleCenter).pixelSize, 40);
}

TEST(GlUiPassTextLayout, KerningPullsPairsTogether) {
  Fonts fonts;
  ASSERT_TRUE(fonts.ok) << fonts.error;
  GlTextLayout layout(fonts.cache);
  const TextLayout pair = layout.Layout("AV", false, 40, 0, {0, 0}, {400, 100}, TextAnchor::UpperLeft);
  ASSERT_EQ(pair.glyphs.size(), 2u);
  EXPECT_LT(pair.glyphs[1].at.x, static_cast<float>(fonts.cache.Find(false, 40, U'A').advance));
}
