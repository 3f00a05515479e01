#include "game/frontend/LoadingScreenManager.h"

#include "engine/Engine.h"
#include "engine/core/Registry.h"
#include "engine/scene/SceneManager.h"
#include "game/ads/admanager.h"

namespace game {

namespace {

bool WiredToContinue(const engine::Button& button) {
  for (const auto& call : button.onClick.persistent())
    if (call.operation == "ContinueToLoad") return true;
  return false;
}

}  // namespace

void LoadingScreenManager::Awake() {
  // A tap button placed without its click wired would leave the player on this screen for good.
  if (TapButton && !WiredToContinue(*TapButton)) TapButton->onClick.AddListener([this] { ContinueToLoad(); });
}

void LoadingScreenManager::OnEnable() {
  // A paused or slowed level hands over to a loading screen that must run at normal speed.
  time().SetTimeScale(1.0f);
  SetTapButtonShown(false);
  nextscenetoloadNow = currentScene;
}

// Start runs once per object, so a second activation takes the new name but starts no second load.
void LoadingScreenManager::Start() {
  if (showMediumBanner) {
    if (admanager::Instance) admanager::Instance->showBoxBanner();
  } else {
    waittime = 1.0f;
  }
  StartCoroutine(LoadScene());
}

engine::Routine LoadingScreenManager::LoadScene() {
  co_await engine::WaitForSeconds(waittime);
  asyncLoad = engine().scenes().LoadSceneAsync(nextscenetoloadNow);
  asyncLoad->allowSceneActivation = false;
  while (!asyncLoad->isDone()) {
    if (asyncLoad->progress() >= 0.9f && !sceneloadCall) OnReady();
    co_await engine::NextFrame();
  }
  // A finished load takes this screen away with the old scene; one that failed leaves it up.
  if (asyncLoad->failed())
    engine().log().Error("loading screen: scene '" + nextscenetoloadNow +
                         "' could not be loaded; staying on the loading screen");
}

void LoadingScreenManager::OnReady() {
  sceneloadCall = true;
  if (!showMediumBanner) {
    asyncLoad->allowSceneActivation = true;
    return;
  }
  SetTapButtonShown(true);
}

void LoadingScreenManager::ContinueToLoad() {
  if (admanager::Instance) admanager::Instance->hideBoxBanner();
  SetTapButtonShown(false);
  if (asyncLoad) asyncLoad->allowSceneActivation = true;
}

void LoadingScreenManager::SetTapButtonShown(bool shown) {
  if (TapButton) TapButton->gameObject().SetActive(shown);
}

void LoadingScreenManager::Register(engine::Registry& registry) {
  registry.Add<LoadingScreenManager>("LoadingScreenManager")
      .Field("LoadingBarFiller", &LoadingScreenManager::LoadingBarFiller)
      .Field("Percentage", &LoadingScreenManager::Percentage)
      .Field("currentScene", &LoadingScreenManager::currentScene)
      .Field("loadmanualscene", &LoadingScreenManager::loadmanualscene)
      .Field("waittime", &LoadingScreenManager::waittime)
      .Field("showMediumBanner", &LoadingScreenManager::showMediumBanner)
      .Field("TapButton", &LoadingScreenManager::TapButton)
      .Field("sceneloadCall", &LoadingScreenManager::sceneloadCall)
      .Op("ContinueToLoad", &LoadingScreenManager::ContinueToLoad);
}

}  // namespace game
