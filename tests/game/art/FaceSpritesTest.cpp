// The passengers' faces: a happy face smiles and a sad one frowns, as seen on screen (a texture's
// first row is its top), and both are round with clear corners.

#include <gtest/gtest.h>

#include <cstdint>

#include "game/art/FaceSprites.h"

namespace {

constexpr int kSize = 128;

// Brightness (0..255) of the face's pixel at (x, y) in pixels from the centre, y up.
int Brightness(const engine::Sprite& face, float x, float y) {
  const engine::Texture& t = *face.texture;
  const int column = static_cast<int>(kSize * 0.5f + x);
  const int row = static_cast<int>(kSize * 0.5f - y);  // rows run from the top
  const size_t i = (static_cast<size_t>(row) * t.width + column) * 4;
  return (t.rgba[i] + t.rgba[i + 1] + t.rgba[i + 2]) / 3;
}

int Alpha(const engine::Sprite& face, int column, int row) {
  return face.texture->rgba[(static_cast<size_t>(row) * kSize + column) * 4 + 3];
}

}  // namespace

TEST(FaceSprites, TheHappyFaceSmilesAndTheSadOneFrowns) {
  const auto happy = game::art::Face(game::art::kHappyFace, true, kSize);
  const auto sad = game::art::Face(game::art::kSadFace, false, kSize);
  ASSERT_EQ(happy->texture->rgba.size(), static_cast<size_t>(kSize * kSize * 4));
  // A smile's lowest point sits under the centre; a frown's highest point a little above it.
  const float smileBottom = -0.20f * kSize;
  const float frownTop = -0.16f * kSize;
  const float cheek = -0.08f * kSize;  // skin on both faces, between the eyes and the mouth
  EXPECT_LT(Brightness(*happy, 0, smileBottom), 100) << "the happy face's smile";
  EXPECT_GT(Brightness(*sad, 0, smileBottom), 150) << "skin under the sad face's frown";
  EXPECT_LT(Brightness(*sad, 0, frownTop), 100) << "the sad face's frown";
  EXPECT_GT(Brightness(*happy, 0, cheek), 150);
  EXPECT_GT(Brightness(*sad, 0, cheek), 150);
  for (const auto& face : {happy, sad}) {
    EXPECT_EQ(Alpha(*face, 0, 0), 0) << face->name << ": corners are clear";
    EXPECT_EQ(Alpha(*face, kSize / 2, kSize / 2), 255) << face->name << ": the face is solid";
  }
}
