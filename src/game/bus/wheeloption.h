#pragma once
// The entries of the steering-wheel option menu, by their place on the wheel. Also the kind of a
// passenger's request. The values are stored in scene files and scripts.

#include <cstdint>

namespace game {

enum class wheeloption : std::int32_t {
  Meal = 0,
  Light = 1,
  Cluster = 2,  // cruise control
  Ac = 3,
  Map = 4,
  Mirror = 5,
  Door = 6,
  Screen = 7,
  Wipper = 8,
  Toe = 9,  // tow
  Music = 10,
  Wifi = 11,
};

}  // namespace game
