#include "engine/scene/EngineComponents.h"
#include "engine/scene/Registry.h"

namespace engine {

void RegisterAnimationComponents(Registry& /*registry*/) {}

}  // namespace engine
