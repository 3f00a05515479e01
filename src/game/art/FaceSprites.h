#pragma once
// The passengers' faces on the speech panel, drawn in code: a round yellow face with a smile
// ("PassengerHappy") or a frown ("PassengerSad"). Scenes name them as sprites.

#include <memory>
#include <string_view>

#include "engine/assets/AssetTypes.h"

namespace engine {
class Assets;
}

namespace game::art {

inline constexpr std::string_view kHappyFace = "PassengerHappy";
inline constexpr std::string_view kSadFace = "PassengerSad";

// A face `size` pixels square; happy smiles, the other frowns.
std::shared_ptr<engine::Sprite> Face(std::string_view name, bool happy, int size = 128);

// Adds both faces to `assets`.
void RegisterFaceSprites(engine::Assets& assets);

}  // namespace game::art
