#pragma once
// One lane of the road traffic's network, as the level describes it: its centre line in the way it
// is driven, the lanes a car may go on to at its end, and the speed driven on it. Lanes that cross
// a junction carry the junction's number; those that must give way there (turns, the minor road)
// say so. The traffic system reads them when it wakes; it never changes them.

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Registry;
}

namespace traffic {

class TrafficLane : public engine::Component {
 public:
  std::vector<glm::vec3> points;                      // world metres, in the way of travel
  std::vector<engine::Ref<engine::GameObject>> next;  // lanes (objects with a TrafficLane) after its end
  float speed = 45.0f;                                // km/h cars drive on it
  int junction = -1;                                  // the junction it crosses, -1 on an open road
  bool yields = false;                                // gives way to the junction's other lanes

  static void Register(engine::Registry& registry);
};

}  // namespace traffic
