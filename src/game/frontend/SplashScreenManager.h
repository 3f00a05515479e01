#pragma once
// The first scene's manager: sets the frame rate, plays the splash jingle and, after a pause,
// fades over to the next scene through the screen fader.

#include "engine/core/Component.h"
#include "game/frontend/Scene.h"

namespace engine {
class Registry;
}

namespace game {

class SplashScreenManager : public engine::Component {
 public:
  float waitDuration = 2.0f;  // seconds the splash stays after the jingle starts
  float fadeDuration = 0.5f;  // seconds of each half of the fade
  Scene NextScene = Scene::MainMenu;

  void Start() override;

  static void Register(engine::Registry& registry);

 private:
  engine::Routine Splash();
  engine::Routine Wait();
};

}  // namespace game
