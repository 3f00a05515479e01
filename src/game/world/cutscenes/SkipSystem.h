#pragma once
// The skip button of the driver's start scene. A skipped scene leaves the level as the watched
// scene would at its end: the scene plays the rest of itself at once, and a talk that can never end
// (too few lines for the other speaker) is left for the driving screen.

#include "engine/core/Component.h"

namespace engine {
class Registry;
class World;
}  // namespace engine

namespace game {

class SkipSystem : public engine::Component {
 public:
  // The far clipping distance the driving camera gets back, metres.
  static constexpr float kDrivingFarClip = 500.0f;

  void Skip();

  // The hand-over to driving: the bus's start cutscene hidden; the tutorial, the driving screen and
  // the driving camera shown; the bus's box collider on and its body free.
  static void DriveOn(engine::World& world);

  static void Register(engine::Registry& registry);
};

}  // namespace game
