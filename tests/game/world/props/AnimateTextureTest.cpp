// The two texture scrollers: AnimateTexture scrolls the switched axis (the first switch set wins,
// the other axis keeps its speed as an offset) and freezes while its renderer is off;
// Animationtexture keeps counting while its renderer is off and jumps on when it comes back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/props/AnimateTexture.h"
#include "game/world/props/Animationtexture.h"
#include "support/TestEngine.h"

namespace {

// Pairs a scroller component with a mesh renderer on one object, runs it for whole seconds of 60
// frames, and compares the material's main texture offset with speed times time. The offset is
// read through the renderer at each check, so it shows what is on the material at that moment.
// Animationtexture also exposes its own count, which the second test compares with the material
// while the renderer is off.
struct Scroller {
  engine::MeshRenderer* renderer = nullptr;
  glm::vec2 offset() { return renderer->material().mainTextureOffset; }
};

class TextureScroll : public ::testing::Test {
 protected:
  // The renderer goes on before the scroller, so it is already there when the scroller is
  // attached.
  template <class T>
  std::pair<T*, Scroller> Make() {
    engine::GameObject& object = te->world().CreateObject("Belt");
    Scroller s{&object.AddComponent<engine::MeshRenderer>()};
    return {&object.AddComponent<T>(), s};
  }
  testing_support::TestEngine te;
};

}  // namespace

TEST_F(TextureScroll, TheFirstSwitchSetScrollsAndTheOtherAxisKeepsItsSpeedAsAnOffset) {
  struct Case {
    std::string name;
    bool x, y, both;
    glm::vec2 oneSecond, twoSeconds;  // at speeds (0.5, 2)
  };
  // With x speed 0.5 and XMove set, x goes from 0.5 to 1.0 while y stays at 2.0. In the fourth row
  // y would reach 4.0 if BothMove won, so the 2.0 shows that XMove did. With no switch set, even
  // the fixed offsets stay zero.
  const std::vector<Case> cases = {
      {"XMove", true, false, false, {0.5f, 2.0f}, {1.0f, 2.0f}},
      {"YMove", false, true, false, {0.5f, 2.0f}, {0.5f, 4.0f}},
      {"BothMove", false, false, true, {0.5f, 2.0f}, {1.0f, 4.0f}},
      {"XMove before BothMove", true, false, true, {0.5f, 2.0f}, {1.0f, 2.0f}},
      {"nothing", false, false, false, {0.0f, 0.0f}, {0.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    // A new object for each case, so its scrolling starts from zero.
    auto [scroll, s] = Make<game::AnimateTexture>();
    scroll->X = 0.5f;
    scroll->Y = 2.0f;
    scroll->XMove = c.x;
    scroll->YMove = c.y;
    scroll->BothMove = c.both;
    te.Frames(60);
    EXPECT_NEAR(s.offset().x, c.oneSecond.x, 1e-3f) << c.name;
    EXPECT_NEAR(s.offset().y, c.oneSecond.y, 1e-3f) << c.name;
    te.Frames(60);
    EXPECT_NEAR(s.offset().x, c.twoSeconds.x, 1e-3f) << c.name;
    EXPECT_NEAR(s.offset().y, c.twoSeconds.y, 1e-3f) << c.name;
  }
}

TEST_F(TextureScroll, ADisabledRendererFreezesOneScrollerButNotTheOther) {
  auto [frozen, a] = Make<game::AnimateTexture>();
  frozen->X = 1.0f;
  frozen->BothMove = true;
  auto [counting, b] = Make<game::Animationtexture>();  // (-0.5, 0) by default
  te.Frames(60);
  EXPECT_NEAR(a.offset().x, 1.0f, 1e-3f);
  EXPECT_NEAR(b.offset().x, -0.5f, 1e-3f);
  a.renderer->SetEnabled(false);
  b.renderer->SetEnabled(false);
  // Two seconds at -0.5 take the count from -0.5 to -1.5.
  te.Frames(120);
  EXPECT_NEAR(a.offset().x, 1.0f, 1e-3f);
  EXPECT_NEAR(b.offset().x, -0.5f, 1e-3f) << "the material holds still while hidden...";
  EXPECT_NEAR(counting->offset().x, -1.5f, 1e-3f) << "...but the count goes on";
  a.renderer->SetEnabled(true);
  b.renderer->SetEnabled(true);
  // One frame is enough to tell the two apart: x is about 1.0167 for the first and -1.5083 for the
  // second, and both steps are larger than the tolerance.
  te.Frames(1);
  EXPECT_NEAR(a.offset().x, 1.0f + 1.0f / 60.0f, 1e-3f) << "on from where it stopped";
  EXPECT_NEAR(b.offset().x, -1.5f - 0.5f / 60.0f, 1e-3f) << "jumps to where it would have been";
}
