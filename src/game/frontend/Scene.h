#pragma once
// The front end's scene names. A member's name is the name of the scene file it loads; the two
// gameplay scenes, "CarrerMode" and "RaceMode", are named by text where they are loaded.

#include <cstdint>
#include <string_view>

namespace game {

enum class Scene : std::int32_t {
  SplashScreen = 0,
  MainMenu = 1,
  ModeSelection = 2,
  LevelSelection = 3,
  LoadingScreen = 4,
  GamePlay = 5,
  HelicopterSelection = 6,
};

// The member's name ("MainMenu"), or an empty text for a value outside the list (a scene field
// holding a number written by hand).
constexpr std::string_view SceneName(Scene scene) {
  switch (scene) {
    case Scene::SplashScreen: return "SplashScreen";
    case Scene::MainMenu: return "MainMenu";
    case Scene::ModeSelection: return "ModeSelection";
    case Scene::LevelSelection: return "LevelSelection";
    case Scene::LoadingScreen: return "LoadingScreen";
    case Scene::GamePlay: return "GamePlay";
    case Scene::HelicopterSelection: return "HelicopterSelection";
  }
  return {};
}

}  // namespace game
