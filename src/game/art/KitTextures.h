#pragma once
// The kit's few textures, made in code under the names scenes use: "WaterStreaks" (running water
// for the wash curtains, scrolled by the props' texture scrollers) and the countryside's ground
// and hillsides in green and in snow (Countryside.h).

#include <memory>

#include "engine/assets/AssetTypes.h"

namespace engine {
class Assets;
}

namespace game::art {

// 32 x 64 streaks of water, light where the water runs thick, clear between; it repeats both ways.
std::shared_ptr<engine::Texture> WaterStreaks();

// Adds the kit's textures to `assets`, replacing any of the same name.
void RegisterKitTextures(engine::Assets& assets);

}  // namespace game::art
