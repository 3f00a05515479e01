#include "game/modes/FadeToScene.h"

#include <string>

#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"
#include "packages/fader/ScreenFader.h"

namespace game {

bool FadeToScene(engine::Engine& engine, Scene scene, std::string_view who, float fadeOut, float fadeIn) {
  const std::string name(SceneName(scene));
  if (name.empty()) {
    engine.log().Error(std::string(who) + ": the scene field holds no scene of the list; staying here");
    return false;
  }
  // A scene put together by hand may have no fader: the next scene still comes, without the fade.
  if (fader::ScreenFader::Instance)
    fader::ScreenFader::Instance->FadeOutLoadFadeIn(name, fadeOut, fadeIn);
  else
    engine.scenes().LoadScene(name);
  return true;
}

}  // namespace game
