#pragma once
// The countryside of the courtesy and school-bus levels: rolling hills and flat fields drawn white
// under a texture (the environment picks a green or a snowy one), and the snow set's trees.

#include <memory>

#include "engine/assets/AssetTypes.h"

namespace engine {
class Assets;
}

namespace game::art {

// A round hill 1 m across and 1 m high on y = 0 (scaled in the scene), its texture tiled 6 times.
engine::Mesh Hill();
// A flat square 1 m across on y = 0 (scaled in the scene to a field), its texture tiled 40 times.
engine::Mesh GrassField();
// The kit's broadleaf (1) and pine (2) under snow.
engine::Mesh SnowTree(int variant);
// The school-bus sign on a bus's roof: a yellow board in a black frame with a row of black
// pictograms of children on both faces, 2.2 m wide, standing on two posts from y = 0.
engine::Mesh SchoolSign();

// Ground textures: a meadow, deep snow, a green hillside and a snowy one with rock showing.
std::shared_ptr<engine::Texture> GrassJungle();
std::shared_ptr<engine::Texture> GrassSnow();
std::shared_ptr<engine::Texture> MountainJungle();
std::shared_ptr<engine::Texture> MountainSnow();

void RegisterCountrysideTextures(engine::Assets& assets);

}  // namespace game::art
