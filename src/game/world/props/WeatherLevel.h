#pragma once
// What the weather zones ask of the level: its active bus (which carries the rain and snow and
// the leaves' timer) and its falling leaves. The level controller provides it
// (game/core/LevelLink.h); a level without it leaves the weather as it is.

namespace engine {
class GameObject;
}

namespace game {

class WeatherLevel {
 public:
  virtual ~WeatherLevel() = default;
  // The level's active bus, or null.
  virtual engine::GameObject* busObject() const = 0;
  // The level's falling leaves (its Leaves object), or null.
  virtual engine::GameObject* leavesObject() const = 0;
};

}  // namespace game
