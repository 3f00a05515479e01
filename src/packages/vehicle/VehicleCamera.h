#pragma once
// The player's driving camera: follows the active player vehicle (or `target`) either from behind
// and above (third person, a smooth chase) or from the driver's seat (first person, fixed in the
// cabin). The game switches the mode. Sits on an object with an engine::Camera.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/FindCache.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class World;
}  // namespace engine

namespace engine {
class Registry;
}

namespace vehicle {

class VehicleController;

enum class CameraMode {
  ThirdPerson = 0,  // chase from behind
  FirstPerson = 1,  // the driver's seat
};

class VehicleCamera : public engine::Component {
 public:
  CameraMode mode = CameraMode::ThirdPerson;
  engine::Ref<VehicleController> target;  // empty: the active player vehicle
  // Third person: metres behind and above the vehicle's origin, and the height looked at.
  float distance = 14.0f;
  float height = 5.0f;
  float lookHeight = 2.0f;
  float followSmoothing = 4.0f;  // per second: how fast the chase position catches up
  float turnSmoothing = 3.0f;    // per second: how fast the chase swings round behind the vehicle
  // First person: the eye in the vehicle's object space (metres) and how far ahead it looks.
  glm::vec3 cabinEye{-0.75f, 2.25f, 5.2f};
  float cabinLookAhead = 20.0f;

  // The camera following the player: the active VehicleCamera in the scene, or null.
  static VehicleCamera* ActivePlayerCamera(engine::World& world);
  // The engine camera on this object (far clip, field of view), or null.
  engine::Camera* camera() const;
  void SetMode(CameraMode newMode);
  void ToggleMode();
  // Jumps to the follow pose at once (after a teleport, at level start).
  void Snap();
  // The vehicle followed now, or null.
  VehicleController* Followed() const;

  void LateUpdate() override;

  static void Register(engine::Registry& registry);

 private:
  void Follow(float seconds, bool snap);
  mutable engine::FindCache<VehicleController> activePlayer_;
  glm::vec3 chaseForward_{0.0f, 0.0f, 1.0f};
  bool placed_ = false;
};

}  // namespace vehicle
