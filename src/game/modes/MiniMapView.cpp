/*
 * Redraw turns world positions into map positions relative to the bus, clips each stretch to the
 * frame and lays it out as a pooled image. Road strips are gathered once, on the first Redraw, and
 * kept in world space, while the route's points are read anew each time. Awake has to run first,
 * since Redraw returns without its layers. Pieces are reused from one redraw to the next: Place
 * fills a pool from index 0 and HideFrom blanks what is left over.
 */
#include "game/modes/MiniMapView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Math.h"
#include "engine/render/RoadRenderer.h"
#include "engine/ui/RectTransform.h"
#include "packages/vehicle/VehicleController.h"

namespace game {

namespace {

constexpr float kBusLength = 22.0f;  // canvas units, the arrow's size

engine::GameObject& Layer(engine::World& world, engine::GameObject& parent, const char* name) {
  engine::GameObject& layer = world.CreateObject(name, &parent.transform());
  layer.AddComponent<engine::RectTransform>().Stretch();
  return layer;
}

// Clips the segment a-b to the square |x|, |y| <= h (Liang-Barsky); false when nothing is left.
bool Clip(glm::vec2& a, glm::vec2& b, float h) {
  float t0 = 0.0f, t1 = 1.0f;
  // Each p and q pair stands for one edge: left, right, bottom, top. A negative p means the
  // segment enters across that edge and may raise t0; a positive one means it leaves and may lower
  // t1. With a = (-20, 0), b = (20, 0) and h = 10, the left edge gives t0 = 10/40 = 0.25 and the
  // right edge t1 = 30/40 = 0.75, leaving (-10, 0) to (10, 0).
  const glm::vec2 d = b - a;
  const float p[4] = {-d.x, d.x, -d.y, d.y};
  const float q[4] = {a.x + h, h - a.x, a.y + h, h - a.y};
  for (int i = 0; i < 4; ++i) {
    // A segment parallel to this edge never crosses it, and dividing would be by zero; it is
    // either wholly outside (q negative) or not limited by this edge.
    if (p[i] == 0.0f) {
      if (q[i] < 0.0f) return false;
      continue;
    }
    const float t = q[i] / p[i];
    if (p[i] < 0.0f) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
  }
  // Both ends are computed from the original a, which the next line overwrites.
  const glm::vec2 start = a;
  a = start + t0 * d;
  b = start + t1 * d;
  return true;
}

}  // namespace

void MiniMapView::Awake() {
  roadLayer_ = &Layer(world(), gameObject(), "Roads");
  routeLayer_ = &Layer(world(), gameObject(), "Route");
  busLayer_ = &Layer(world(), gameObject(), "Bus");
  // The bus: a chevron of two bars meeting at the tip, pointing up.
  for (int side = -1; side <= 1; side += 2) {
    engine::GameObject& bar = world().CreateObject(side < 0 ? "Left" : "Right", &busLayer_->transform());
    auto& rect = bar.AddComponent<engine::RectTransform>();
    // The bars' centres sit 22 * 0.22 = 4.84 units to either side. Tilted by 28 degrees, half a
    // bar reaches 11 * sin 28 = 5.2 units sideways, so the two upper ends meet at about the
    // middle. Changing the length keeps this fit, changing the angle or the 0.22 alone does not.
    rect.Set(glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(side * kBusLength * 0.22f, 0.0f),
             glm::vec2(6.0f, kBusLength));
    bar.transform().SetLocalEulerAngles({0.0f, 0.0f, side * 28.0f});
    auto& image = bar.AddComponent<engine::Image>();
    image.color = busColor;
    image.cornerRadius = 3.0f;
    image.raycastTarget = false;
  }
}

void MiniMapView::CollectRoads() {
  // Set before the check below, so a map without roads does not try again, and road pieces added
  // or moved later are not picked up.
  collected_ = true;
  strips_.clear();
  if (!roads) return;
  for (const engine::RoadRenderer* road : roads->GetComponentsInChildren<engine::RoadRenderer>(true)) {
    // Pavements and verges have neither markings nor kerbs: the map shows the carriageways.
    if (!road->markings && !road->kerbs) continue;
    const engine::Transform& t = road->transform();
    for (size_t i = 1; i < road->points.size(); ++i)
      strips_.push_back({t.TransformPoint(road->points[i - 1]), t.TransformPoint(road->points[i]), road->width});
    // With only two points the closing strip would retrace the one already added.
    if (road->closed && road->points.size() > 2)
      strips_.push_back({t.TransformPoint(road->points.back()), t.TransformPoint(road->points.front()), road->width});
  }
}

// The pool grows up to index on demand and its pieces are kept for later redraws. A slot whose
// image no longer exists is skipped, not refilled.
void MiniMapView::Place(std::vector<engine::Ref<engine::Image>>& pool, engine::GameObject& parent, size_t index,
                        glm::vec2 a, glm::vec2 b, float width, const glm::vec4& color) {
  while (pool.size() <= index) {
    engine::GameObject& piece = world().CreateObject("Stretch", &parent.transform());
    piece.AddComponent<engine::RectTransform>();
    auto& image = piece.AddComponent<engine::Image>();
    image.raycastTarget = false;
    pool.emplace_back(&image);
  }
  engine::Image* image = pool[index].Get();
  if (image == nullptr) return;
  auto* rect = image->gameObject().GetComponent<engine::RectTransform>();
  const glm::vec2 d = b - a;
  const float length = glm::length(d) + width;  // round ends overlapping at the joints close them
  rect->Set(glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), (a + b) * 0.5f, glm::vec2(length, width));
  image->transform().SetLocalEulerAngles({0.0f, 0.0f, glm::degrees(std::atan2(d.y, d.x))});
  // Needed on every call, not just at creation: HideFrom may have set this piece's alpha to zero.
  image->color = color;
  image->cornerRadius = width * 0.5f;
}

void MiniMapView::HideFrom(std::vector<engine::Ref<engine::Image>>& pool, size_t index) {
  for (size_t i = index; i < pool.size(); ++i)
    if (engine::Image* image = pool[i].Get()) image->color.a = 0.0f;
}

void MiniMapView::LateUpdate() { Redraw(); }

void MiniMapView::Redraw() {
  if (!collected_) CollectRoads();
  const engine::GameObject* bus = player.Get();
  if (bus == nullptr)
    if (auto* vehicle = vehicle::VehicleController::ActivePlayer(world())) bus = &vehicle->gameObject();
  auto* frame = gameObject().GetComponent<engine::RectTransform>();
  if (bus == nullptr || frame == nullptr || !roadLayer_ || !routeLayer_) return;
  // The shorter side counts, so the map stays a square centred on the bus even in an oblong frame.
  // With 180 units for 360 m the scale is 0.5: a point 100 m ahead lands 50 units up, and a 10 m
  // road is 5 units wide.
  const float half = std::min(frame->rect().width, frame->rect().height) * 0.5f;
  const float scale = 2.0f * half / metresAcross;  // canvas units per metre
  const glm::vec3 origin = bus->transform().position();
  glm::vec3 forward = bus->transform().rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
  // Dropping the height keeps slopes from shortening the map. If the bus points almost straight up
  // or down nothing is left to normalize, and world +z is used instead.
  forward.y = 0.0f;
  forward = glm::length(forward) > 1e-4f ? glm::normalize(forward) : glm::vec3(0.0f, 0.0f, 1.0f);
  const glm::vec3 right(forward.z, 0.0f, -forward.x);  // the driver's right in these left-handed axes
  auto toMap = [&](const glm::vec3& w) {
    const glm::vec3 d = w - origin;
    return glm::vec2(glm::dot(d, right), glm::dot(d, forward)) * scale;
  };
  const float reach = metresAcross * 0.75f;  // beyond this a stretch cannot touch the square
  // A stretch is drawn as a bar with round ends half its width beyond its two points: its middle
  // line is clipped that far inside the frame, and inside the frame's rounded corners too (the
  // depth of a corner's arc at 45 degrees), so nothing shows past the frame's edge.
  const auto* frameImage = gameObject().GetComponent<engine::Image>();
  const float corner = frameImage != nullptr ? frameImage->cornerRadius * (1.0f - 0.7071f) : 0.0f;
  // The lower limit of 1 keeps Clip's square from vanishing or turning negative when a road is
  // very wide on a small map.
  auto inside = [&](float width) { return std::max(1.0f, half - width * 0.5f - corner); };
  size_t shown = 0;
  for (const Strip& s : strips_) {
    // Beyond this sum even the strip's nearest point is farther than reach from the bus. At 360 m
    // across, reach is 270 m, while the square's corners are about 255 m away.
    if (glm::distance(s.a, origin) > reach + glm::distance(s.a, s.b)) continue;
    glm::vec2 a = toMap(s.a), b = toMap(s.b);
    // At least 3 units, so narrow roads stay visible on a map showing a wide area.
    const float width = std::max(3.0f, s.width * scale);
    if (!Clip(a, b, inside(width))) continue;
    // shown advances only for pieces really placed, so the used part of the pool has no gaps and
    // HideFrom can blank everything from there on.
    Place(roadPool_, *roadLayer_, shown++, a, b, width, roadColor);
  }
  HideFrom(roadPool_, shown);
  roadsShown_ = static_cast<int>(shown);

  shown = 0;
  // Without an active route shown stays 0, and the HideFrom below blanks the whole old route.
  if (route && route->isActiveAndEnabled()) {
    const std::vector<glm::vec3> points = route->WorldPositions();
    for (size_t i = 1; i < points.size(); ++i) {
      glm::vec2 a = toMap(points[i - 1]), b = toMap(points[i]);
      if (!Clip(a, b, inside(routeWidth))) continue;
      Place(routePool_, *routeLayer_, shown++, a, b, routeWidth, routeColor);
    }
  }
  HideFrom(routePool_, shown);
  routeShown_ = static_cast<int>(shown);
}

void MiniMapView::Register(engine::Registry& registry) {
  using C = MiniMapView;
  registry.Add<C>("MiniMapView")
      .Field("roads", &C::roads)
      .Field("route", &C::route)
      .Field("player", &C::player)
      .Field("metresAcross", &C::metresAcross)
      .Field("roadColor", &C::roadColor)
      .Field("routeColor", &C::routeColor)
      .Field("busColor", &C::busColor)
      .Field("routeWidth", &C::routeWidth)
      .Op("Redraw", &C::Redraw);
}

}  // namespace game
