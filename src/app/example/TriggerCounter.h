#pragma once
// Example component: counts what enters and leaves the trigger volume on its object.

#include <string>

#include "engine/core/Component.h"

namespace app {

class TriggerCounter : public engine::Component {
 public:
  int enters = 0;
  int exits = 0;
  std::string lastVisitor;  // name of the object that entered last

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace app
