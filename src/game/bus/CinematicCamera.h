#pragma once
// A camera that flies through a list of shots, each a place to move to and a point to look at for
// a set time; after the last shot it starts over and fires its end event. At level start it is
// the fly-over that ends at the vehicle inspection (EndFlyOver, wired to the end event).

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ActionList.h"

namespace engine {
class Registry;
}

namespace game {

class CinematicCamera : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;

  // One shot.
  struct CameraPosition {
    ObjectRef position;      // where the camera moves to
    ObjectRef target;        // what it looks at
    float time = 0.0f;       // seconds the shot lasts
    float smoothing = 1.0f;  // per second: how fast the camera closes in on the shot
  };

  std::vector<CameraPosition> cameraPositions;
  engine::ActionList onLastPositionReached;  // fired after the last shot

  // Scene form of the shots, one list per member (the loader wires references list by list);
  // joined into cameraPositions when the camera wakes, if that is still empty.
  std::vector<ObjectRef> shotPositions;
  std::vector<ObjectRef> shotTargets;
  std::vector<float> shotTimes;
  std::vector<float> shotSmoothings;

  void Awake() override;
  void Start() override;
  void Update() override;       // the shot clock
  void FixedUpdate() override;  // the flight

  // Ends the level-start fly-over: the bus is released, the driving camera sees far again, the
  // inspection panel shows, and the first shot's target and this camera go.
  void EndFlyOver();

  int currentShot() const { return currentPosition; }

  static void Register(engine::Registry& registry);

 private:
  void JoinSceneShots();

  int currentPosition = 0;  // the shot playing
  float timer = 0.0f;       // seconds into the shot
  glm::vec3 offset{0.0f};   // read by no operation
};

}  // namespace game
