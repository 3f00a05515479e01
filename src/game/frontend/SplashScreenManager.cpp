/*
 * Runs the splash as two coroutines: after a short pause the first starts the second and sets the
 * frame rate, and the second plays the jingle, holds the screen and leaves for the next scene. The
 * sound manager and the fader are both optional.
 */
#include "game/frontend/SplashScreenManager.h"

#include <string>

#include "engine/Engine.h"
#include "engine/core/Registry.h"
#include "engine/scene/SceneManager.h"
#include "game/core/SoundManager.h"
#include "packages/fader/ScreenFader.h"

namespace game {

namespace {

constexpr double kFirstPause = 0.2;  // seconds before the splash starts its sequence
constexpr int kFrameRate = 60;

}  // namespace

void SplashScreenManager::Start() { StartCoroutine(Splash()); }

engine::Routine SplashScreenManager::Splash() {
  co_await engine::WaitForSeconds(kFirstPause);
  // Not awaited, so the frame rate is set without waiting for the splash to end.
  StartCoroutine(Wait());
  time().SetTargetFrameRate(kFrameRate);
}

engine::Routine SplashScreenManager::Wait() {
  if (SoundManager::Instance) SoundManager::Instance->PlaySingleSFX(SoundType::GameSplash);
  // With the default values the fade begins about 2.2 seconds after Start: 0.2 of first pause and
  // 2.0 here.
  co_await engine::WaitForSeconds(waitDuration);
  const std::string next(SceneName(NextScene));
  // Checked before any fade begins; a NextScene of 7, for example, has no name.
  if (next.empty()) {
    engine().log().Error("splash: NextScene holds no scene of the list; staying on the splash");
    co_return;
  }
  // Without a fader (a scene put together by hand) the next scene still comes, only without the fade.
  if (fader::ScreenFader::Instance)
    fader::ScreenFader::Instance->FadeOutLoadFadeIn(next, fadeDuration, fadeDuration);
  else
    engine().scenes().LoadScene(next);
}

void SplashScreenManager::Register(engine::Registry& registry) {
  registry.Add<SplashScreenManager>("SplashScreenManager")
      .Field("waitDuration", &SplashScreenManager::waitDuration)
      .Field("fadeDuration", &SplashScreenManager::fadeDuration)
      .Field("NextScene", &SplashScreenManager::NextScene);
}

}  // namespace game
