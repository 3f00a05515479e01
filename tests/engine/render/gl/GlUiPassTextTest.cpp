/*
 * Draws text items over a black screen and measures the red channel of the picture read back, so
 * no reference images are needed. UI_RIG must come first in a test, since it declares the GL
 * context and the rig and ends the test if the backend does not open. Label builds an item,
 * rig.Draw turns a list of items into a Shot, and the Shot's Lit, LitBounds, Centroid or Coverage
 * gives the number to check. Coordinates have y up, so a rectangle's y is its bottom edge and
 * max().y its top.
 */
#include "engine/render/gl/GlUiPass.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/render/gl/GlUiRig.h"

using namespace engine;
using namespace gl_ui_test;

TEST(GlUiPassText, StaysInsideItsRectangle) {
  UI_RIG(rig);
  const struct {
    const char* name;
    Rect rect;
    std::string text;
    TextAnchor alignment;
  } cases[] = {
      {"one line", {40, 100, 240, 60}, "Bus stop", TextAnchor::MiddleCenter},
      {"wrapped and cut at the bottom",
       {60, 60, 120, 50},
       "Next stop: Main Street, then the station",
       TextAnchor::UpperLeft},
      {"descenders at the bottom edge", {20, 20, 200, 30}, "gjpqy", TextAnchor::LowerRight},
      {"accents and one long word", {100, 100, 90, 90}, "Überlandlinienbusfahrerin Zoë", TextAnchor::UpperCenter},
  };
  for (const auto& c : cases) {
    const Shot shot = rig.Draw({Label(c.rect, c.text, 24)});
    EXPECT_GT(shot.Lit(c.rect, true), 60) << c.name;
    // Threshold 0 counts even the faintest edge pixel outside as a leak, while the check inside
    // uses the default 0.15.
    EXPECT_EQ(shot.Lit(c.rect, false, 0.0f), 0) << c.name;
  }
}

TEST(GlUiPassText, EveryAnchorPutsTheTextInItsThirdOfTheRectangle) {
  UI_RIG(rig);
  const Rect rect{10, 10, 300, 220};
  for (int anchor = 0; anchor < 9; ++anchor) {
    const Shot shot = rig.Draw({Label(rect, "Go", 30, static_cast<TextAnchor>(anchor))});
    const glm::vec2 centre = shot.Centroid();
    // Each cell is 100 wide and about 73.3 high. A centroid at x = 290 gives 280 / 100, cut to
    // column 2.
    const int column = static_cast<int>((centre.x - rect.x) / (rect.width / 3.0f));
    // The picture's y grows upwards but anchors count rows from the top, hence the flip: y = 220
    // gives 210 / 73.3, cut to 2, so row 0.
    const int row = 2 - static_cast<int>((centre.y - rect.y) / (rect.height / 3.0f));  // 0 at the top
    // This relies on the enum running left to right, then top to bottom: anchor 5 is column 2, row
    // 1.
    EXPECT_EQ(column, anchor % 3) << "anchor " << anchor;
    EXPECT_EQ(row, anchor / 3) << "anchor " << anchor;
  }
  // Left, centre and right edges are met exactly (a pixel or two for the glyphs' side bearings).
  const Rect left = rig.Draw({Label(rect, "Go", 30, TextAnchor::MiddleLeft)}).LitBounds();
  const Rect right = rig.Draw({Label(rect, "Go", 30, TextAnchor::MiddleRight)}).LitBounds();
  const Rect centred = rig.Draw({Label(rect, "Go", 30, TextAnchor::MiddleCenter)}).LitBounds();
  EXPECT_NEAR(left.x, rect.x, 3.0f);
  EXPECT_NEAR(right.max().x, rect.max().x, 3.0f);
  EXPECT_NEAR(centred.center().x, rect.center().x, 2.0f);
  EXPECT_NEAR(centred.center().y, rect.center().y, 4.0f);
}

TEST(GlUiPassText, BoldCoversClearlyMoreThanRegular) {
  UI_RIG(rig);
  UiDrawItem regular = Label({20, 100, 280, 60}, "Tickets please", 28);
  UiDrawItem bold = regular;
  bold.bold = true;
  const float regularInk = rig.Draw({regular}).Coverage();
  const float boldInk = rig.Draw({bold}).Coverage();
  // A floor on the regular ink keeps the ratio below from comparing two nearly empty pictures.
  EXPECT_GT(regularInk, 200.0f);
  EXPECT_GT(boldInk, regularInk * 1.2f);
}

TEST(GlUiPassText, WrapsAtTheRectangleWidthIntoMoreRows) {
  UI_RIG(rig);
  const std::string text = "one two three four five";
  const Rect wide = rig.Draw({Label({10, 10, 300, 220}, text, 20)}).LitBounds();
  const Rect narrow = rig.Draw({Label({10, 10, 80, 220}, text, 20)}).LitBounds();
  // 90 is the narrow rectangle's right edge, 10 + 80.
  EXPECT_LE(narrow.max().x, 90.0f);
  EXPECT_GT(narrow.height, wide.height * 3.0f) << "five words, about one a line";
  EXPECT_GT(wide.width, narrow.width * 2.0f);
}

TEST(GlUiPassText, BestFitShrinksALongTextUntilItFits) {
  UI_RIG(rig);
  const Rect box{20, 100, 200, 40};
  UiDrawItem fixed = Label(box, "Fahrkartenautomat", 40, TextAnchor::MiddleCenter);
  UiDrawItem fitted = fixed;
  // The only difference between the two items, so it alone accounts for the change in the picture.
  fitted.bestFitMinSize = 8;
  // At 40 px the word is broken over lines and cut at the rectangle's top and bottom.
  const Rect cut = rig.Draw({fixed}).LitBounds();
  EXPECT_TRUE(cut.y <= box.y + 1.0f && cut.max().y >= box.max().y - 1.0f);
  // Fitted, it is one line: inside the box with room above and below, and most of its width.
  const Rect fit = rig.Draw({fitted}).LitBounds();
  EXPECT_GT(fit.y, box.y + 2.0f);
  EXPECT_LT(fit.max().y, box.max().y - 2.0f);
  // More than 150 of the 200 pixels must be used, so dropping straight to a tiny size would fail.
  EXPECT_GT(fit.width, box.width * 0.75f);
  EXPECT_LE(fit.width, box.width);
}

TEST(GlUiPassText, FocusedFieldShowsACaretAfterTheText) {
  UI_RIG(rig);
  UiDrawItem name = Label({20, 100, 280, 40}, "Ann", 24, TextAnchor::MiddleLeft);
  const Rect text = rig.Draw({name}).LitBounds();
  name.caret = true;
  const Shot withCaret = rig.Draw({name});
  // LitBounds ends one past the last lit column, so this strip starts just right of the text and
  // spans the item's full height.
  const Rect afterText{text.max().x, 100, 20, 40};
  // The same strip must be blank without a caret, which proves that the pixels counted next belong
  // to the caret.
  EXPECT_EQ(rig.Draw({Label({20, 100, 280, 40}, "Ann", 24, TextAnchor::MiddleLeft)}).Lit(afterText, true), 0);
  EXPECT_GT(withCaret.Lit(afterText, true), 15) << "a bar about as tall as the text";
  // An empty field shows the caret where the text would start.
  UiDrawItem empty = name;
  empty.text.clear();
  const Rect bar = rig.Draw({empty}).LitBounds();
  EXPECT_NEAR(bar.x, 21.0f, 2.0f);
  EXPECT_GT(bar.height, 18.0f);
}

TEST(GlUiPassText, GlyphsStayRightWhenTheAtlasFillsUpMidFrame) {
  UI_RIG(rig);
  // Three alphabets at sizes big enough that their glyphs overflow the atlas within one frame.
  const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  std::vector<UiDrawItem> texts;
  for (int i = 0; i < 3; ++i)
    texts.push_back(Label({static_cast<float>(i) * 100.0f + 10.0f, 0, 90, 240}, alphabet, 260.0f + 40.0f * i));
  const Shot together = rig.Draw(texts);
  for (int i = 0; i < 3; ++i) {
    const Shot alone = rig.Draw({texts[static_cast<size_t>(i)]});
    // Only pixels inside the text's own rectangle are compared, because the joint picture also
    // holds the other two. The rectangles span x 10-100, 110-200 and 210-300 and do not overlap.
    int different = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        different += std::abs(alone.At(x, y).r - together.At(x, y).r) > 0.02f &&
                     texts[static_cast<size_t>(i)].screenRect.Contains({x + 0.5f, y + 0.5f});
    // Two blank pictures would also show no difference, so the text must really be there.
    EXPECT_GT(alone.Lit(texts[static_cast<size_t>(i)].screenRect, true), 500) << "text " << i;
    EXPECT_EQ(different, 0) << "text " << i;
  }
}
