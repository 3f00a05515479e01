// CareerAutoplay: the main menu, from the privacy notice to the loading screen of the level.

#include <string>

#include "app/autoplay/CareerAutoplay.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/core/SaveData.h"
#include "game/level/GameHandler.h"

namespace app {

namespace {

// Game seconds a menu panel has to appear after its button was tapped.
constexpr double kPanelSeconds = 5.0;
// Game seconds the loading screen may take to bring up the level (it holds a second at least).
constexpr double kLoadSeconds = 60.0;
// Game seconds a player looks at a new screen before tapping: the screen's own start-up
// (components starting, panels settling) has run by then.
constexpr double kLookSeconds = 0.5;

const char* const kPrivacyPanel = "Canvas/GDPRPanel";
const char* const kMainPanel = "Canvas/MainMenuPanel";
const char* const kModePanel = "Canvas/ModeSelectionPanel";
const char* const kCareerMap = "Canvas/CareerMap";
const char* const kMapPlay = "Canvas/CareerMap/PlayBtn";
const char* const kLoadingScreen = "Canvas/LoadingScreen";

int Coins() { return game::SaveData::Instance ? game::SaveData::Instance->UserCoins : 0; }

// The errors logged about the level's scene since `from` (a failed load says why there).
std::string SceneErrors(const engine::Log& log, std::size_t from) {
  const std::string mention = std::string("'") + CareerAutoplay::kLevelScene + "'";
  std::string errors;
  const auto& history = log.history();
  for (std::size_t i = from; i < history.size(); ++i)
    if (history[i].first >= engine::LogLevel::Error && history[i].second.find(mention) != std::string::npos)
      errors += (errors.empty() ? "" : "; ") + history[i].second;
  return errors;
}

}  // namespace

bool CareerAutoplay::EnterMenu() {
  const std::string& scene = s_.engine().scenes().activeSceneName();
  if (scene != kMenuScene)
    return s_.Fail("the run did not start in the main menu (scene '" + scene + "' is active, '" + kMenuScene +
                   "' was expected)");
  if (!s_.RequireComponent("MenuManager", "MainMenuManager")) return false;
  if (!s_.Wait(kLookSeconds)) return false;
  s_.Event(std::string("main menu: coins ") + std::to_string(Coins()));
  return true;
}

bool CareerAutoplay::AcceptPrivacy() {
  // Shown only until the notice has been accepted once.
  if (!s_.IsShown(kPrivacyPanel)) return true;
  if (!s_.Press(std::string(kPrivacyPanel) + "/AcceptBtn")) return false;
  if (!s_.WaitFor("the privacy notice to close", kPanelSeconds, [this] { return !s_.IsShown(kPrivacyPanel); }))
    return false;
  s_.Event("privacy notice accepted: coins " + std::to_string(Coins()));
  return true;
}

bool CareerAutoplay::OpenModeSelection() {
  if (!s_.WaitFor("the main menu panel " + std::string(kMainPanel), kPanelSeconds,
                  [this] { return s_.IsShown(kMainPanel); }))
    return false;
  if (!s_.Press(std::string(kMainPanel) + "/PlayBtn")) return false;
  if (!s_.WaitFor("the mode selection " + std::string(kModePanel), kPanelSeconds,
                  [this] { return s_.IsShown(kModePanel); }))
    return false;
  s_.Event("mode selection");
  return s_.Wait(kLookSeconds);
}

bool CareerAutoplay::OpenCareerMap() {
  if (!s_.Press(std::string(kModePanel) + "/CareerBtn")) return false;
  if (!s_.WaitFor("the career map " + std::string(kCareerMap), kPanelSeconds,
                  [this] { return s_.IsShown(kCareerMap); }))
    return false;
  s_.Event("career map");
  return s_.Wait(kLookSeconds);
}

bool CareerAutoplay::PickStation() {
  const std::string station = std::string(CareerPick::StationKey(pick_.departure));
  if (!s_.Press(std::string(kCareerMap) + "/Map/Stations/" + station)) return false;
  if (!s_.WaitFor(std::string("the map's ") + kMapPlay + " to become pressable", kPanelSeconds, [this] {
        const engine::GameObject* play = s_.Find(kMapPlay);
        const auto* button = play != nullptr ? play->GetComponent<engine::Button>() : nullptr;
        return button != nullptr && button->IsInteractable();
      }))
    return false;
  const int picked = game::SaveData::Instance ? game::SaveData::Instance->sat1 : -1;
  if (picked != pick_.departure)
    return s_.Fail("the map's station button " + station + " picked station " + std::to_string(picked) +
                   " (SaveData.sat1), not " + std::to_string(pick_.departure));
  s_.Event("station picked: " + station + " (id " + std::to_string(picked) + ")");
  return s_.Wait(kLookSeconds);
}

bool CareerAutoplay::StartCareer() {
  if (!s_.Press(kMapPlay)) return false;
  if (!s_.WaitFor("the loading screen " + std::string(kLoadingScreen), kPanelSeconds, [this] {
        return s_.IsShown(kLoadingScreen) || s_.engine().scenes().activeSceneName() == kLevelScene;
      }))
    return false;
  s_.Event(std::string("loading ") + kLevelScene);
  return true;
}

bool CareerAutoplay::WaitForLevel() {
  engine::Engine& engine = s_.engine();
  const std::size_t logFrom = engine.log().history().size();
  const bool loaded = s_.WaitFor(std::string("the scene '") + kLevelScene + "' to load", kLoadSeconds, [&] {
    if (const std::string errors = SceneErrors(engine.log(), logFrom); !errors.empty())
      return s_.Fail(std::string("the scene '") + kLevelScene + "' failed to load: " + errors);
    return engine.scenes().activeSceneName() == kLevelScene;
  });
  if (!loaded) return false;
  // The controller takes its bus at its start, the frame after the scene is built.
  if (!s_.WaitFor("the level's GameHandler to take its bus", kPanelSeconds, [] {
        const game::GameHandler* level = game::GameHandler::Instance.Get();
        return level != nullptr && level->currentBus;
      }))
    return false;
  bus_ = game::GameHandler::Instance->currentBus;
  s_.Event(std::string("level start: ") + kLevelScene + ", bus " + bus_->Path() + ", coins " + std::to_string(Coins()));
  return true;
}

}  // namespace app
