#pragma once
// Example component: a number that buttons and scripts raise. A Button's click actions call
// Increment; a script can call Add with an argument.

#include <string>

#include "engine/core/Component.h"

namespace app {

class ClickCounter : public engine::Component {
 public:
  int clicks = 0;
  std::string label = "clicks";
  int limit = 0;  // when above 0, a count reaching it deactivates the object named by `hideOnLimit`
  std::string hideOnLimit;

  void Increment() { Add(1); }
  void Add(int amount);
};

}  // namespace app
