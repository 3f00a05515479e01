#pragma once
// The generic selection screens' scene change: the screen fades out, the scene named by a `Scene`
// value loads, and it fades in again, through the fader that survives scene loads.

#include <string_view>

#include "game/frontend/Scene.h"

namespace engine {
class Engine;
}

namespace game {

// Fades out over `fadeOut` seconds, loads `scene`, fades in over `fadeIn` seconds; without a fader
// the scene loads at once. A value outside the list changes nothing, logs one error naming `who`
// and returns false.
bool FadeToScene(engine::Engine& engine, Scene scene, std::string_view who, float fadeOut = 0.5f, float fadeIn = 0.5f);

}  // namespace game
