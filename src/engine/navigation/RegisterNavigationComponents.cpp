/*
 * Passes the registry on to NavMeshSurface, the one component type registered here.
 */
#include "engine/core/Registry.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/EngineComponents.h"

namespace engine {

void RegisterNavigationComponents(Registry& registry) { NavMeshSurface::Register(registry); }

}  // namespace engine
