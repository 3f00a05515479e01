#include "engine/scene/EngineComponents.h"
#include "engine/scene/Registry.h"

namespace engine {

void RegisterRenderComponents(Registry& /*registry*/) {}

}  // namespace engine
