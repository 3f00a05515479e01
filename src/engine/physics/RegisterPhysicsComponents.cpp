#include "engine/scene/EngineComponents.h"
#include "engine/scene/Registry.h"

namespace engine {

void RegisterPhysicsComponents(Registry& /*registry*/) {}

}  // namespace engine
