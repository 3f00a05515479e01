// The kit's water texture: whole, clear between the streams and thick in them, and seamless where
// it repeats, so a curtain scrolled down a wash shows no seam.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "game/art/KitTextures.h"

namespace {

int Alpha(const engine::Texture& t, int x, int y) {
  return t.rgba[static_cast<size_t>(((y % t.height) * t.width + (x % t.width)) * 4 + 3)];
}

}  // namespace

TEST(KitTextures, WaterStreaksAreWholeSeamlessAndRunFromClearToThick) {
  const auto texture = game::art::WaterStreaks();
  ASSERT_EQ(texture->rgba.size(), static_cast<size_t>(texture->width * texture->height * 4));
  EXPECT_FALSE(texture->placeholder);
  int low = 255, high = 0, inside = 0, seam = 0;
  for (int y = 0; y < texture->height; ++y)
    for (int x = 0; x < texture->width; ++x) {
      low = std::min(low, Alpha(*texture, x, y));
      high = std::max(high, Alpha(*texture, x, y));
      // Steps to the next pixel across and down; from the last column or row they wrap to the first.
      const int across = std::abs(Alpha(*texture, x, y) - Alpha(*texture, x + 1, y));
      const int down = std::abs(Alpha(*texture, x, y) - Alpha(*texture, x, y + 1));
      int& worst = x == texture->width - 1 || y == texture->height - 1 ? seam : inside;
      worst = std::max({worst, x == texture->width - 1 ? across : 0, y == texture->height - 1 ? down : 0});
      inside = std::max({inside, x < texture->width - 1 ? across : 0, y < texture->height - 1 ? down : 0});
    }
  EXPECT_LT(low, 60) << "clear between the streams";
  EXPECT_GT(high, 180) << "thick in them";
  EXPECT_LE(seam, inside) << "the repeat's seam is no sharper than the streams themselves";
}
