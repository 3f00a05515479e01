// The minimap's frame: roads that run past it, through its corners and at a slant, and a route
// line cutting a corner are drawn only inside its rounded square (each bar with its round ends
// and its width), and a road far off is not drawn at all.

#include "game/modes/MiniMapView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RoadRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/TestEngine.h"

namespace {

constexpr float kFrame = 200.0f;  // canvas units across
constexpr float kCorner = 16.0f;

// Whether point p lies in the square |x|, |y| <= h with corners rounded by r.
bool InRoundedSquare(glm::vec2 p, float h, float r) {
  const glm::vec2 q = glm::abs(p) - glm::vec2(h - r);
  if (q.x <= 0.0f || q.y <= 0.0f) return std::max(std::abs(p.x), std::abs(p.y)) <= h + 1e-3f;
  return glm::length(q) <= r + 1e-3f;
}

// Every shown bar of a layer (a stadium: its middle segment grown by half its width every way)
// lies inside the frame: its middle segment's ends inside the frame shrunk by that half width.
int CheckInside(const engine::GameObject& layer, const char* what, float* reach = nullptr) {
  int shown = 0;
  for (const engine::Transform* child : layer.transform().children()) {
    const auto* image = child->gameObject().GetComponent<engine::Image>();
    const auto* rect = child->gameObject().GetComponent<engine::RectTransform>();
    if (image == nullptr || rect == nullptr || image->color.a == 0.0f) continue;
    ++shown;
    const float width = rect->sizeDelta.y;
    const float half = std::max(0.0f, rect->sizeDelta.x - width) * 0.5f;
    const float angle = glm::radians(child->localEulerAngles().z);
    const glm::vec2 along(std::cos(angle), std::sin(angle));
    for (float end : {-1.0f, 1.0f}) {
      const glm::vec2 p = rect->anchoredPosition + along * half * end;
      if (reach != nullptr) *reach = std::max(*reach, std::max(std::abs(p.x), std::abs(p.y)) + width * 0.5f);
      EXPECT_TRUE(InRoundedSquare(p, kFrame * 0.5f - width * 0.5f, std::max(0.0f, kCorner - width * 0.5f)))
          << what << " bar ending at (" << p.x << ", " << p.y << "), " << width << " wide, shows past the frame";
    }
  }
  return shown;
}

}  // namespace

TEST(MiniMapView, RoadsAndTheRouteStayInsideTheRoundedFrame) {
  testing_support::TestEngine te;
  engine::World& world = te->world();
  engine::GameObject& roads = world.CreateObject("Roads");
  auto road = [&](glm::vec3 a, glm::vec3 b, float width) {
    auto& r = world.CreateObject("Piece", &roads.transform()).AddComponent<engine::RoadRenderer>();
    r.points = {a, b};
    r.width = width;
  };
  // 360 m across the map: the frame's edge is 180 m from the bus.
  road({-400, 0, 0}, {400, 0, 0}, 14);         // straight through, past two edges
  road({-400, 0, -400}, {400, 0, 400}, 14);    // through two corners
  road({-400, 0, 150}, {400, 0, 150}, 20);     // along the top edge, wide
  road({100, 0, -400}, {190, 0, 400}, 10);     // at a slant out through the right edge
  road({2000, 0, 2000}, {2100, 0, 2000}, 10);  // far off
  engine::GameObject& bus = world.CreateObject("Bus");
  auto& line = world.CreateObject("Line").AddComponent<engine::LineRenderer>();
  line.SetPositions({{0, 0, 0}, {120, 0, 120}, {400, 0, 150}});
  engine::GameObject& map = world.CreateObject("MiniMap");
  map.AddComponent<engine::RectTransform>().sizeDelta = glm::vec2(kFrame);
  map.AddComponent<engine::Image>().cornerRadius = kCorner;
  auto& view = map.AddComponent<game::MiniMapView>();
  view.roads = &roads;
  view.route = &line;
  view.player = &bus;
  view.Redraw();
  EXPECT_EQ(view.roadStretches(), 4) << "the far road is not drawn";
  float reach = 0.0f;
  EXPECT_EQ(CheckInside(*world.FindByPath("MiniMap/Roads"), "road", &reach), 4);
  EXPECT_GT(reach, kFrame * 0.5f - kCorner * 0.3f - 1.0f) << "roads running out of the map are drawn up to its edge";
  EXPECT_GE(view.routeStretches(), 1);
  EXPECT_EQ(CheckInside(*world.FindByPath("MiniMap/Route"), "route"), view.routeStretches());
}
