/*
 * Checks the share of the picture beneath that still shows through a list of UI items, from 1 for
 * all of it to 0 for none. An item reduces the share only if it is known to paint every pixel of
 * the screen, and whatever leaves doubt counts as hiding nothing.
 */
#include "engine/render/ScreenCover.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using engine::ImageType;
using engine::Rect;
using engine::ScreenCover;
using engine::UiDrawItem;

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// Sets only the rectangle and colour, leaving a plain, unrotated fill.
UiDrawItem Panel(Rect rect, float alpha) {
  UiDrawItem item;
  item.screenRect = rect;
  item.color = {0.1f, 0.1f, 0.1f, alpha};
  return item;
}

const Rect kScreen{0.0f, 0.0f, kWidth, kHeight};

}  // namespace

TEST(ScreenCover, NothingOverTheScreenLetsItAllThrough) {
  EXPECT_FLOAT_EQ(ScreenCover::VisibleShare({}, kWidth, kHeight), 1.0f);
}

TEST(ScreenCover, WholeScreenBackdropsHideTheirAlphaEach) {
  EXPECT_FLOAT_EQ(ScreenCover::VisibleShare({Panel(kScreen, 1.0f)}, kWidth, kHeight), 0.0f);
  // It spans -10 to 1390 across and -10 to 790 down, past all four edges.
  EXPECT_FLOAT_EQ(ScreenCover::VisibleShare({Panel({-10, -10, 1400, 800}, 1.0f)}, kWidth, kHeight), 0.0f)
      << "overhanging the screen still covers it";
  EXPECT_NEAR(ScreenCover::VisibleShare({Panel(kScreen, 0.8f)}, kWidth, kHeight), 0.2f, 1e-6f);
  // Shares multiply: 0.5 * 0.5 = 0.25, where adding the alphas would give 0.
  EXPECT_NEAR(ScreenCover::VisibleShare({Panel(kScreen, 0.5f), Panel(kScreen, 0.5f)}, kWidth, kHeight), 0.25f, 1e-6f);
}

// What does not paint every pixel of the screen in its colour hides nothing.
TEST(ScreenCover, WhatLeavesPixelsUncoveredHidesNothing) {
  // An opaque item with one trait that spoils full cover, so that trait alone must explain the
  // result.
  struct Case {
    std::string what;
    UiDrawItem item;
  };
  std::vector<Case> cases;
  cases.push_back({"a panel short of the top", Panel({0, 0, kWidth, kHeight - 1}, 1.0f)});
  // It overhangs on the right, but the first column of pixels stays bare.
  cases.push_back({"a panel short of the left", Panel({1, 0, kWidth, kHeight}, 1.0f)});
  UiDrawItem rounded = Panel(kScreen, 1.0f);
  rounded.cornerRadius = 12.0f;
  cases.push_back({"rounded corners", rounded});
  UiDrawItem turned = Panel(kScreen, 1.0f);
  turned.rotation = 5.0f;
  cases.push_back({"turned", turned});
  UiDrawItem filled = Panel(kScreen, 1.0f);
  filled.imageType = ImageType::Filled;
  filled.fillAmount = 0.5f;
  cases.push_back({"half filled", filled});
  UiDrawItem sprite = Panel(kScreen, 1.0f);
  sprite.sprite = std::make_shared<engine::Sprite>();
  cases.push_back({"a sprite, which may have holes", sprite});
  UiDrawItem text = Panel(kScreen, 1.0f);
  text.kind = UiDrawItem::Kind::Text;
  text.text = "LOADING";
  cases.push_back({"a text", text});
  for (const Case& c : cases) EXPECT_FLOAT_EQ(ScreenCover::VisibleShare({c.item}, kWidth, kHeight), 1.0f) << c.what;
}
