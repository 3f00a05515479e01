#pragma once
// The main menu's level lists as the mode panels lay them out: nine courtesy and eight school-bus
// level buttons (child 0 the open decoration with its stars, child 1 the status label), six
// mission buttons (child 3's child 0 the status label, children 4 and 5 the lock badges), the
// school-bus and race mode buttons with their lock covers, the menu manager with its level-list
// panels and loading screen, and the list manager beside it. Build() wires it into the world of
// the engine given; the manager starts with the first frame after Start().

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frontend/LoadingScreenManager.h"
#include "game/frontend/MainMenuManager.h"
#include "game/modes/CourtesyModeManager.h"

namespace modes_test {

inline std::shared_ptr<engine::Sprite> NamedSprite(const std::string& name) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  return sprite;
}

struct MenuListsRig {
  static constexpr int kCourtesyLevels = 9;
  static constexpr int kSchoolBusLevels = 8;
  static constexpr int kMissions = 6;

  explicit MenuListsRig(engine::Engine& e) : world(e.world()) {}

  void Build() {
    menuObject = &world.CreateObject("MenuManager");
    menuObject->SetActive(false);
    courtesyPanel = &world.CreateObject("CourtesyModePanel");
    schoolBusPanel = &world.CreateObject("SchoolBusModePanel");
    missionPanel = &world.CreateObject("MissionModePanel");
    for (int i = 0; i < kCourtesyLevels; ++i) courtesy.push_back(&LevelButton(*courtesyPanel, i));
    for (int i = 0; i < kSchoolBusLevels; ++i) schoolBus.push_back(&LevelButton(*schoolBusPanel, i));
    for (int i = 0; i < kMissions; ++i) missions.push_back(&MissionButton(*missionPanel, i));
    engine::GameObject& modes = world.CreateObject("ModeSelectionPanel");
    snowMode = &world.CreateObject("SchoolBusBtn", &modes.transform()).AddComponent<engine::Button>();
    raceMode = &world.CreateObject("RaceBtn", &modes.transform()).AddComponent<engine::Button>();
    snowLock = &world.CreateObject("Lock", &snowMode->transform());
    raceLock = &world.CreateObject("Lock", &raceMode->transform());
    engine::GameObject& loadingObject = world.CreateObject("LoadingScreen");
    loadingObject.SetActive(false);
    loading = &loadingObject.AddComponent<game::LoadingScreenManager>();

    menu = &menuObject->AddComponent<game::MainMenuManager>();
    menu->LoadingScreen = &loadingObject;
    menu->CoutesyMode = courtesyPanel;
    menu->SchoolBusMode = schoolBusPanel;
    menu->MissionMode = missionPanel;
    lists = &menuObject->AddComponent<game::CourtesyModeManager>();
    for (engine::Button* b : courtesy) lists->Levels.emplace_back(b);
    for (engine::Button* b : schoolBus) lists->SchoolBusMode.emplace_back(b);
    for (engine::Button* b : missions) lists->MissionModeLevels.emplace_back(b);
    lists->LockedImg = lockedImg;
    lists->UnfillStars = unfillStars;
    lists->UnlockedImg = unlockedImg;
    lists->FillStars = fillStars;
    lists->lo = snowLock;
    lists->lo2 = raceLock;
    lists->snowMode = snowMode;
    lists->raceMode = raceMode;
  }
  // Wakes the menu; its components start with the next frame.
  void Start() { menuObject->SetActive(true); }

  // The locked look a level button has in the scene: background and stars of the locked state,
  // the decoration hidden, "LOCKED", not pressable and not taking touches.
  engine::Button& LevelButton(engine::GameObject& panel, int i) {
    engine::GameObject& b = world.CreateObject("Level" + std::to_string(i + 1), &panel.transform());
    engine::Image& background = b.AddComponent<engine::Image>();
    background.sprite = lockedImg;
    background.raycastTarget = false;
    engine::Button& button = b.AddComponent<engine::Button>();
    button.interactable = false;
    engine::GameObject& open = world.CreateObject("Open", &b.transform());
    open.SetActive(false);
    world.CreateObject("Stars", &open.transform()).AddComponent<engine::Image>().sprite = unfillStars;
    world.CreateObject("Status", &b.transform()).AddComponent<engine::Text>().text = "LOCKED";
    world.CreateObject("Number", &b.transform()).AddComponent<engine::Text>().text = std::to_string(i + 1);
    return button;
  }
  // The badges start hidden here, so that the redraw is seen to show them.
  engine::Button& MissionButton(engine::GameObject& panel, int i) {
    engine::GameObject& b = world.CreateObject("Mission" + std::to_string(i + 1), &panel.transform());
    b.AddComponent<engine::Image>();
    engine::Button& button = b.AddComponent<engine::Button>();
    for (const char* name : {"Number", "Title", "Hint"}) world.CreateObject(name, &b.transform());
    engine::GameObject& status = world.CreateObject("Status", &b.transform());
    world.CreateObject("Label", &status.transform()).AddComponent<engine::Text>().text = "?";
    world.CreateObject("Padlock", &b.transform()).SetActive(false);
    world.CreateObject("LockBar", &b.transform()).SetActive(false);
    return button;
  }

  // What a level button shows.
  static bool DecorationShown(const engine::Button& b) { return b.transform().GetChild(0).gameObject().activeSelf(); }
  static std::shared_ptr<engine::Sprite> Stars(const engine::Button& b) {
    return b.transform().GetChild(0).GetChild(0).gameObject().GetComponent<engine::Image>()->sprite;
  }
  static const std::string& Status(const engine::Button& b) {
    return b.transform().GetChild(1).gameObject().GetComponent<engine::Text>()->text;
  }
  static const engine::Image& Background(const engine::Button& b) {
    return *b.gameObject().GetComponent<engine::Image>();
  }
  // What a mission button shows.
  static const std::string& MissionStatus(const engine::Button& b) {
    return b.transform().GetChild(3).GetChild(0).gameObject().GetComponent<engine::Text>()->text;
  }
  static bool BadgeShown(const engine::Button& b, int child) {
    return b.transform().GetChild(child).gameObject().activeSelf();
  }

  engine::World& world;
  std::shared_ptr<engine::Sprite> lockedImg = NamedSprite("LevelLocked"), unfillStars = NamedSprite("StarsEmpty"),
                                  unlockedImg = NamedSprite("LevelOpen"), fillStars = NamedSprite("StarsFilled");
  engine::GameObject* menuObject = nullptr;
  engine::GameObject *courtesyPanel = nullptr, *schoolBusPanel = nullptr, *missionPanel = nullptr;
  std::vector<engine::Button*> courtesy, schoolBus, missions;
  engine::Button *snowMode = nullptr, *raceMode = nullptr;
  engine::GameObject *snowLock = nullptr, *raceLock = nullptr;
  game::MainMenuManager* menu = nullptr;
  game::CourtesyModeManager* lists = nullptr;
  game::LoadingScreenManager* loading = nullptr;
};

}  // namespace modes_test
