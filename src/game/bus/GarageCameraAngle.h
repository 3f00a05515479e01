#pragma once
// What the garage's orbit camera asks the garage: whether the garage is turning the camera itself
// (its `changeAngle`). The garage component implements it; the camera reaches it through the
// object its `garageManager` names.

namespace game {

class GarageCameraAngle {
 public:
  virtual ~GarageCameraAngle() = default;
  // True while the garage moves the camera, so the camera does not ease back to its rest pose.
  virtual bool ChangesAngle() const = 0;
};

}  // namespace game
