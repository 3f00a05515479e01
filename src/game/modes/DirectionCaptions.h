#pragma once
// What a direction prompt asks of the level: to show the spoken direction as a caption on the
// driving screen for a few seconds.

#include <string>

namespace game {

class DirectionCaptions {
 public:
  virtual ~DirectionCaptions() = default;
  virtual void ShowDirection(const std::string& caption) = 0;
};

}  // namespace game
