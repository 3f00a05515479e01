#pragma once
// What a wash-bay stop hands to the level's bus-wash logic: the bay the bus has been parked in.
// The wash logic on the level controller's object implements it; a level without one skips it.

namespace engine {
class GameObject;
}

namespace game {

class WashBayStation {
 public:
  virtual ~WashBayStation() = default;
  // The wash logic's `Station`: the bay the bus stands in (its WashStation's object).
  virtual void SetStation(engine::GameObject* station) = 0;
};

}  // namespace game
