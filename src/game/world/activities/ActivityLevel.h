#pragma once
// What an activity bay asks of the level: it holds the docked bus as the level's current stop and
// activity, and when the activity is over the level passes and the cabin goes back to driving with
// the doors closing. The level controller provides it (game/core/LevelLink.h).

namespace engine {
class GameObject;
}

namespace game {

class ActivityLevel {
 public:
  virtual ~ActivityLevel() = default;
  // The bus is docked at `bay`: the level's current stop, inside an activity area.
  virtual void DockAt(engine::GameObject& bay) = 0;
  virtual void LevelPassed() = 0;
  // Back to the driving camera.
  virtual void ShiftCamera() = 0;
  // Closes open doors; opens closed ones below 5 km/h.
  virtual void Door() = 0;
};

}  // namespace game
