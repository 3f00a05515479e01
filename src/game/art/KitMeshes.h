#pragma once
// The kit's standard meshes under the names scenes use: "<Model>/<Part>" for models with parts
// ("CityBus/Body", "CityBus/FrontDoor", "Person/ArmLeft", ...) and plain names for the rest
// ("Tree1", "Building", "Cone", "Rock1", ...). Part pivots are not in the mesh; scene files place
// each part's object at the pivot (MeshModel keeps them for code that builds
// hierarchies).

#include <memory>
#include <vector>

#include "engine/assets/AssetTypes.h"

namespace engine {
class Assets;
}

namespace game::art {

// Every standard mesh, named, in the order they are registered.
std::vector<std::shared_ptr<engine::Mesh>> StandardMeshes();

// Adds StandardMeshes() to `assets`, replacing any mesh of the same name.
void RegisterKitMeshes(engine::Assets& assets);

}  // namespace game::art
