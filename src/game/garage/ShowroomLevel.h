#pragma once
// What the level's bus showroom asks of the level: its loading panel, making one of the level's
// buses the player's, and where the first story level starts. The level controller implements it;
// the showroom finds it through LevelLink.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
class GameObject;
}

namespace game {

class ShowroomLevel {
 public:
  virtual ~ShowroomLevel() = default;
  virtual void ShowLoadingPanel(bool shown) = 0;
  // Hides every bus of the level, shows bus `index` and makes it the level's bus; the bus, or
  // nullptr for an index the level has no bus for (nothing changes then).
  virtual engine::GameObject* MakeCurrentBus(int index) = 0;
  // The start pose of the first story level; false when the level has none.
  virtual bool FirstLevelStart(glm::vec3& position, glm::quat& rotation) const = 0;
};

}  // namespace game
