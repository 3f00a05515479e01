#pragma once
// The daily-reward chest, drawn in code: four frames of its lid opening ("Chest0" closed to
// "Chest3" open with the coins shining). Scenes name them as sprites.

namespace engine {
class Assets;
}

namespace game::art {

inline constexpr int kChestFrames = 4;

void RegisterChestSprites(engine::Assets& assets);

}  // namespace game::art
