#pragma once
// The loading overlay of the menu scene. A caller writes the scene name into currentScene and
// switches the object on; the first time it starts it waits a moment, reads that scene in the
// background and switches to it as soon as it is ready, or, when it shows the box banner, once
// the player taps to continue. A later activation only takes the new name: the load runs once
// per loading-screen object.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class AsyncOperation;
class Registry;
}  // namespace engine

namespace game {

class LoadingScreenManager : public engine::Component {
 public:
  std::string currentScene;               // name of the scene to load; set by the caller before activation
  bool loadmanualscene = false;           // kept for the scene; not read
  float waittime = 1.0f;                  // seconds before the load starts (forced to 1 without the banner)
  bool showMediumBanner = false;          // show the box banner and wait for a tap
  engine::Ref<engine::Button> TapButton;  // optional tap-to-continue button; calls ContinueToLoad
  bool sceneloadCall = false;             // the ready point of the load has been handled

  // Progress widgets of the look; the load does not drive them.
  engine::Ref<engine::Image> LoadingBarFiller;
  engine::Ref<engine::Text> Percentage;

  void Awake() override;
  void OnEnable() override;
  void Start() override;

  // The tap: box banner off, tap button hidden, the loaded scene may take over.
  void ContinueToLoad();

  // The scene this screen is loading (copied from currentScene at each activation).
  const std::string& sceneBeingLoaded() const { return nextscenetoloadNow; }
  // True once this screen has started its background load.
  bool loadStarted() const { return asyncLoad != nullptr; }

  static void Register(engine::Registry& registry);

 private:
  engine::Routine LoadScene();
  void OnReady();
  void SetTapButtonShown(bool shown);

  std::string nextscenetoloadNow;
  std::shared_ptr<engine::AsyncOperation> asyncLoad;
};

}  // namespace game
