/*
 * Builds a small main menu in code, so the career script can be played without the game's real
 * scenes. AddMenu only registers the scene; the objects are made when it is loaded. From then on
 * clicks drive it: the main panel gives way to mode selection, that to the map, a station button
 * saves its pick and unlocks the map's Play, and Play shows the loading screen. Each fault flag
 * changes one link of that chain.
 */
#include "app/autoplay/MenuFixture.h"

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/core/SaveData.h"

namespace autoplay_test {

namespace {

// The map's station buttons, by station id, as the career script names them.
constexpr std::array<const char*, 4> kStations{"Dubai", "AbuDhabi", "Sharjah", "Ajman"};

// Stands for the menu's manager when the game has not registered one.
struct MenuManagerStandIn : engine::Component {};

void AddMenuManager(engine::Engine& engine, engine::GameObject& object) {
  engine::Registry& registry = engine.registry();
  if (registry.Find("MainMenuManager") == nullptr) registry.Add<MenuManagerStandIn>("MainMenuManager");
  object.Attach(registry.Find("MainMenuManager")->create());
}

engine::GameObject& Child(engine::World& world, engine::GameObject& parent, const char* name, bool active = true) {
  engine::GameObject& child = world.CreateObject(name, &parent.transform());
  child.SetActive(active);
  return child;
}

// A button that switches `hide` off and `show` on.
engine::Button& Switcher(engine::World& world, engine::GameObject& parent, const char* name, engine::GameObject* hide,
                         engine::GameObject* show) {
  auto& button = Child(world, parent, name).AddComponent<engine::Button>();
  engine::Ref<engine::GameObject> from(hide), to(show);
  // Either object may be null, as with the map's Play button, which hides nothing, so both are
  // tested on the click.
  button.onClick.AddListener([from, to] {
    if (from) from->SetActive(false);
    if (to) to->SetActive(true);
  });
  return button;
}

}  // namespace

void AddMenu(engine::Engine& engine, MenuFaults faults) {
  // The faults are captured by value, because the scene is built after AddMenu has returned.
  engine.scenes().RegisterScene("MainMenu", [faults](engine::Engine& e) {
    engine::World& w = e.world();
    if (!faults.noMenuManager) AddMenuManager(e, w.CreateObject("MenuManager"));
    engine::GameObject& canvas = w.CreateObject("Canvas");
    engine::GameObject& main = Child(w, canvas, "MainMenuPanel");
    engine::GameObject& modes = Child(w, canvas, "ModeSelectionPanel", false);
    engine::GameObject& map = Child(w, canvas, "CareerMap", false);
    engine::GameObject& loading = Child(w, canvas, "LoadingScreen", false);

    // The fault hides the button itself and leaves its panel active, so the object is still found
    // but takes no tap.
    Switcher(w, main, "PlayBtn", &main, &modes).gameObject().SetActive(!faults.playHidden);
    if (!faults.noCareerButton) Switcher(w, modes, "CareerBtn", &modes, &map);
    engine::Button& play = Switcher(w, map, "PlayBtn", nullptr, &loading);
    // Locked until a station is picked; the station listeners below unlock it.
    play.interactable = false;
    // A second listener on the same button, so the loading screen is shown as well as the level
    // being loaded.
    if (faults.loadsLevel) play.onClick.AddListener([&e] { e.scenes().LoadScene("CarrerMode"); });
    engine::GameObject& stations = Child(w, Child(w, map, "Map"), "Stations");
    for (int id = 0; id < static_cast<int>(kStations.size()); ++id) {
      auto& button = Child(w, stations, kStations[static_cast<size_t>(id)]).AddComponent<engine::Button>();
      engine::Ref<engine::Button> playRef(&play);
      // Without the fault a button picks its own id. With an offset of 2, id 1 picks 3, and id 3
      // wraps round to 5 % 4 = 1.
      const int picks = (id + faults.stationOffset) % static_cast<int>(kStations.size());
      const bool pressable = !faults.mapNeverPressable;
      button.onClick.AddListener([playRef, picks, pressable] {
        game::SaveData::Instance->sat1 = picks;
        // With mapNeverPressable the pick is still saved but Play stays locked, so the script's
        // wait for it times out.
        if (playRef) playRef->interactable = pressable;
      });
    }
  });
}

}  // namespace autoplay_test
