#pragma once
// The pictures of the main menu's mode and level lists, drawn in code: the open and the locked
// level card ("LevelOpen", "LevelLocked"), three stars filled or empty ("StarsFilled",
// "StarsEmpty") and a padlock ("Padlock") for locked mode cards and mission badges. Scenes name
// them as sprites.

#include <string_view>

namespace engine {
class Assets;
}

namespace game::art {

inline constexpr std::string_view kLevelOpen = "LevelOpen";
inline constexpr std::string_view kLevelLocked = "LevelLocked";
inline constexpr std::string_view kStarsFilled = "StarsFilled";
inline constexpr std::string_view kStarsEmpty = "StarsEmpty";
inline constexpr std::string_view kPadlock = "Padlock";

void RegisterModeSprites(engine::Assets& assets);

}  // namespace game::art
