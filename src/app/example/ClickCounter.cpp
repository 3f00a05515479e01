/*
 * Adds to a count, logs it, and deactivates the object at a path once a positive limit is reached.
 */
#include "app/example/ClickCounter.h"

#include "engine/Engine.h"
#include "engine/core/World.h"

namespace app {

void ClickCounter::Add(int amount) {
  clicks += amount;
  engine().log().Info(label + ": " + std::to_string(clicks));
  if (limit > 0 && clicks >= limit && !hideOnLimit.empty())
    if (auto* object = world().FindByPath(hideOnLimit)) object->SetActive(false);
}

}  // namespace app
