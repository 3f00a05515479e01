#include "engine/scene/EngineComponents.h"
#include "engine/scene/Registry.h"

namespace engine {

void RegisterUiComponents(Registry& /*registry*/) {}

}  // namespace engine
