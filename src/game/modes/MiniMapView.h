#pragma once
// The minimap in a corner of the driving screen: the roads around the bus seen from above, turned
// so the bus always points up, the route guidance's line to the next stop or the destination, and
// the bus as an arrow in the middle. Drawn with the UI's own rectangles (one per visible stretch
// of road), kept inside this element's square frame and its rounded corners.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Image.h"

namespace engine {
class Registry;
}

namespace game {

class MiniMapView : public engine::Component {
 public:
  engine::Ref<engine::GameObject> roads;    // the level's road pieces (their RoadRenderers)
  engine::Ref<engine::LineRenderer> route;  // the guidance line
  engine::Ref<engine::GameObject> player;   // the bus; the active player vehicle when empty
  float metresAcross = 360.0f;              // metres of the world across the map
  glm::vec4 roadColor{0.93f, 0.93f, 0.96f, 1.0f};
  glm::vec4 routeColor{0.16f, 0.78f, 0.36f, 1.0f};
  glm::vec4 busColor{1.0f, 0.78f, 0.16f, 1.0f};
  float routeWidth = 7.0f;  // canvas units

  void Awake() override;
  void LateUpdate() override;
  // Draws the map for the bus as it stands now.
  void Redraw();

  // Stretches drawn by the last Redraw: of road, and of the route line.
  int roadStretches() const { return roadsShown_; }
  int routeStretches() const { return routeShown_; }

  static void Register(engine::Registry& registry);

 private:
  struct Strip {
    glm::vec3 a, b;
    float width;  // metres
  };
  void CollectRoads();
  // Lays out pooled rectangle `index` of `pool` from a to b (map units), creating it if needed.
  void Place(std::vector<engine::Ref<engine::Image>>& pool, engine::GameObject& parent, size_t index, glm::vec2 a,
             glm::vec2 b, float width, const glm::vec4& color);
  void HideFrom(std::vector<engine::Ref<engine::Image>>& pool, size_t index);

  std::vector<Strip> strips_;
  bool collected_ = false;
  engine::Ref<engine::GameObject> roadLayer_, routeLayer_, busLayer_;
  std::vector<engine::Ref<engine::Image>> roadPool_, routePool_;
  int roadsShown_ = 0;
  int routeShown_ = 0;
};

}  // namespace game
