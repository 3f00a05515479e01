#pragma once
// The passengers' faces on the speech panel, drawn in code: a round yellow face with a smile
// ("PassengerHappy") or a frown ("PassengerSad"), and the profile's avatars. Scenes name them as sprites.

#include <glm/glm.hpp>

#include <memory>
#include <string_view>

#include "engine/assets/AssetTypes.h"

namespace engine {
class Assets;
}

namespace game::art {

inline constexpr std::string_view kHappyFace = "PassengerHappy";
inline constexpr std::string_view kSadFace = "PassengerSad";

// The profile's avatar pictures, "Avatar0" to "Avatar5".
inline constexpr int kAvatarCount = 6;

// A face `size` pixels square; happy smiles, the other frowns.
std::shared_ptr<engine::Sprite> Face(std::string_view name, bool happy, int size = 128,
                                     glm::vec3 skinColour = {1.0f, 0.78f, 0.16f});

// Adds both faces to `assets`.
void RegisterFaceSprites(engine::Assets& assets);

}  // namespace game::art
