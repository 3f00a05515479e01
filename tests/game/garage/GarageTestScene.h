/*
 * Assembles a complete menu scene as JSON text and gives tests a fixture that loads it. The text
 * for each bus is spliced into the scene text, SetUp() registers a builder for it under the name
 * MainMenu, and StartGarage() saves the record before loading that scene. Objects refer to each
 * other by full path, such as Garage/Bus0/FL1, so renaming or moving one means changing each
 * reference to it and the paths used by tests. The saved record is shared state: the helpers that
 * change it also save it, because a reload brings back only what was saved.
 */
#pragma once
// A main menu with the garage for tests, written as a scene file so every field reaches the
// components by its registered name: the menu (MainMenuManager + GarageManager), the coin
// display, a catalogue of three buses (the last one costing 25000 coins, each with three paints,
// two wraps, a shared body material and three rim sets of four wheels), the option panels, tabs
// and buttons. StartGarage() saves the record, loads the scene and runs its first frame.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/core/World.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SaveData.h"
#include "game/core/SaveLoadManager.h"
#include "game/garage/GarageManager.h"
#include "support/TestEngine.h"

namespace garage_test {

// One catalogue bus: its model (body and the own wheels), rim sets 1 and 2 as wheel objects.
inline std::string BusObjects(int i) {
  const std::string n = std::to_string(i);
  std::string wheels;
  std::string sets;
  // Set numbers run from 0 to 2. Set 0 holds the bus's own wheels, and each set adds four wheel
  // objects to one text and a matching Rims object to the other.
  for (int set = 0; set < 3; ++set) {
    const std::string s = std::to_string(set);
    std::string four;
    // The set number is appended to the wheel name, giving FL0 to RL2, so that all twelve wheels
    // have distinct paths under the one bus.
    for (const char* w : {"FL", "FR", "RR", "RL"})
      four += std::string(four.empty() ? "" : ",") + R"({"name": ")" + w + s +
              R"(", "components": [{"type": "MeshRenderer", "fields": {"mesh": "Rim1"}}]})";
    // A comma is written only when something already stands before it, which keeps the JSON array
    // valid for the first entry too.
    wheels += std::string(wheels.empty() ? "" : ",") + four;
    // The Rims object only refers to its wheels by path. The wheels themselves are direct children
    // of the bus, so the paths read Garage/Bus1/FL2 and not Garage/Bus1/Rims/Set2/FL2.
    sets += std::string(sets.empty() ? "" : ",") + R"({"name": "Set)" + s + R"(", "components": [{"type": "Rims",
      "fields": {"FL": {"ref": "Garage/Bus)" +
            n + "/FL" + s + R"("}, "FR": {"ref": "Garage/Bus)" + n + "/FR" + s + R"("}, "RR": {"ref": "Garage/Bus)" +
            n + "/RR" + s + R"("}, "RL": {"ref": "Garage/Bus)" + n + "/RL" + s + R"("}}}]})";
  }
  // The bus starts inactive, leaving it to the garage to show one. Buses 0 and 1 cost 5000 and bus
  // 2 costs 25000. Each bus names its own body material, GarageTestBody0 for bus 0, which is the
  // name Body() looks up. WrapList points at an object that the scene text has to supply under
  // Canvas.
  return R"({"name": "Bus)" + n + R"(", "active": false, "components": [{"type": "BusData", "fields": {
      "Bus": {"ref": "Garage/Bus)" +
         n + R"("}, "price": )" + (i == 2 ? "25000" : "5000") + R"(,
      "paints": [[1, 0, 0, 1], [0, 1, 0, 1], [0, 0, 1, 1]], "wraps": ["WrapStripes", "WrapFlames"],
      "White": "PlainWhite", "BusMats": ["GarageTestBody)" +
         n + R"("], "Unlocked": true,
      "WrapList": {"ref": "Canvas/WrapList)" +
         n + R"("},
      "rims": [{"ref": "Garage/Bus)" +
         n + R"(/Rims/Set0"}, {"ref": "Garage/Bus)" + n + R"(/Rims/Set1"},
               {"ref": "Garage/Bus)" +
         n + R"(/Rims/Set2"}]}}],
    "children": [)" +
         wheels + R"(, {"name": "Rims", "children": [)" + sets + R"(]}]})";
}

// Returns one JSON document. The buses are put under Garage in index order, and the same order is
// repeated in the manager's buses list, so index i means the same bus in the scene, in the manager
// and in the helpers below.
inline std::string GarageSceneText() {
  std::string buttons;
  // Every entry begins with a comma because the Pad object always comes before it in the child
  // list. Lock starts visible and Selected hidden, so a test sees a change only if the garage
  // makes it.
  for (int i = 0; i < 3; ++i)
    buttons += R"(, {"name": "Paint)" + std::to_string(i) + R"(", "components": [{"type": "Button"}],
      "children": [{"name": "Lock"}, {"name": "Selected", "active": false}]})";
  std::string rimButtons;
  // Same shape as the paint buttons, one for each rim set, and also placed after a Pad. Without
  // the Pad the leading comma would make the JSON invalid.
  for (int i = 0; i < 3; ++i)
    rimButtons += R"(, {"name": "Rim)" + std::to_string(i) + R"(", "components": [{"type": "Button"}],
      "children": [{"name": "Lock"}, {"name": "Selected", "active": false}]})";
  // Field names and type names must match the registered ones exactly, odd spellings such as
  // EngineVaue included. The Pad means that button i is child i + 1 of its panel, so code that
  // goes by child index and code that goes by the button lists count differently.
  return R"({"objects": [
  {"name": "MenuManager", "components": [
    {"type": "MainMenuManager", "fields": {"NotEnoughCoinPanel": {"ref": "Canvas/NotEnoughCoinPanel"},
                                           "uc": {"ref": "Canvas/Coins"}}},
    {"type": "GarageManager", "fields": {
      "buses": [{"ref": "Garage/Bus0"}, {"ref": "Garage/Bus1"}, {"ref": "Garage/Bus2"}],
      "PaintsOptions": {"ref": "Canvas/PaintsOptions"}, "RimsOptions": {"ref": "Canvas/RimsOptions"},
      "WrapsOptions": {"ref": "Canvas/WrapsOptions"},
      "PaintBtn": {"ref": "Canvas/Tabs/PaintBtn"}, "RimBtn": {"ref": "Canvas/Tabs/RimBtn"},
      "WrapBtn": {"ref": "Canvas/Tabs/WrapBtn"}, "UpgradeBtn": {"ref": "Canvas/Tabs/UpgradeBtn"},
      "PaintsBtns": [{"ref": "Canvas/PaintsOptions/Paint0"}, {"ref": "Canvas/PaintsOptions/Paint1"},
                     {"ref": "Canvas/PaintsOptions/Paint2"}],
      "RimsBtns": [{"ref": "Canvas/RimsOptions/Rim0"}, {"ref": "Canvas/RimsOptions/Rim1"},
                   {"ref": "Canvas/RimsOptions/Rim2"}],
      "NextBtn": {"ref": "Canvas/NextBtn"}, "PreBtn": {"ref": "Canvas/PreBtn"},
      "RimCamAngle": {"ref": "Garage/RimCamAngle"}, "mainCam": {"ref": "Garage/Camera"},
      "UpgradationSideBar": {"ref": "Canvas/Upgrades"}, "upgradeText": {"ref": "Canvas/UpgradeText"},
      "EngineVaue": {"ref": "Canvas/Upgrades/Engine"}, "BrakeValue": {"ref": "Canvas/Upgrades/Brakes"},
      "HandlingValue": {"ref": "Canvas/Upgrades/Handling"}, "Accerlationvalue": {"ref": "Canvas/Upgrades/Accerlation"},
      "EnginePer": {"ref": "Canvas/Upgrades/EnginePer"}, "BrakePer": {"ref": "Canvas/Upgrades/BrakePer"},
      "HandlingPer": {"ref": "Canvas/Upgrades/HandlingPer"},
      "AccerlationPer": {"ref": "Canvas/Upgrades/AccerlationPer"},
      "UpgradeBtnSpec": {"ref": "Canvas/UpgradeBtnSpec"}, "BuyBtn": {"ref": "Canvas/BuyBtn"},
      "busPrice": {"ref": "Canvas/BuyBtn/Price"}, "coins": {"ref": "Canvas/Coins"}}}
  ]},
  {"prefab": "SoundManager"},
  {"name": "Garage", "children": [
    {"name": "Camera", "position": [0, 2, -10]},
    {"name": "RimCamAngle", "position": [2, 1, -5], "rotation": [0, 30, 0]},
    )" + BusObjects(0) +
         ",\n" + BusObjects(1) + ",\n" + BusObjects(2) + R"(
  ]},
  {"name": "Canvas", "children": [
    {"name": "Coins", "components": [{"type": "Text"}, {"type": "UserCoins", "fields": {"coinTxt": {"ref": "Canvas/Coins"}}}]},
    {"name": "NotEnoughCoinPanel", "active": false},
    {"name": "PaintsOptions", "active": false, "children": [{"name": "Pad"})" +
         buttons + R"(]},
    {"name": "RimsOptions", "active": false, "children": [{"name": "Pad"})" +
         rimButtons + R"(]},
    {"name": "WrapsOptions", "active": false},
    {"name": "WrapList0", "active": false}, {"name": "WrapList1", "active": false}, {"name": "WrapList2", "active": false},
    {"name": "Tabs", "children": [
      {"name": "PaintBtn", "components": [{"type": "Button"}], "children": [{"name": "Mark", "active": false}]},
      {"name": "RimBtn", "components": [{"type": "Button"}], "children": [{"name": "Mark", "active": false}]},
      {"name": "WrapBtn", "components": [{"type": "Button"}], "children": [{"name": "Mark", "active": false}]},
      {"name": "UpgradeBtn", "components": [{"type": "Button"}], "children": [{"name": "Mark", "active": false}]}
    ]},
    {"name": "NextBtn"}, {"name": "PreBtn"},
    {"name": "Upgrades", "active": false, "children": [
      {"name": "Engine", "components": [{"type": "Image"}]}, {"name": "Brakes", "components": [{"type": "Image"}]},
      {"name": "Handling", "components": [{"type": "Image"}]}, {"name": "Accerlation", "components": [{"type": "Image"}]},
      {"name": "EnginePer", "components": [{"type": "Text"}]}, {"name": "BrakePer", "components": [{"type": "Text"}]},
      {"name": "HandlingPer", "components": [{"type": "Text"}]}, {"name": "AccerlationPer", "components": [{"type": "Text"}]}
    ]},
    {"name": "UpgradeText", "active": false},
    {"name": "UpgradeBtnSpec", "active": false},
    {"name": "BuyBtn", "children": [{"name": "Price", "components": [{"type": "Text"}]}]}
  ]}
]})";
}

class GarageScene : public ::testing::Test {
 protected:
  // Only registers the scene; nothing is built until StartGarage(). A test can therefore still
  // prepare the record that the menu will find.
  void SetUp() override {
    te->scenes().RegisterScene("MainMenu", [](engine::Engine& e) {
      // Collects the problems of both steps. If the text cannot be prepared, building is skipped,
      // but the errors found so far are still reported as test failures.
      std::vector<engine::LoadError> errors;
      auto data = e.loader().PrepareText("MainMenu", GarageSceneText(), errors);
      if (data) e.loader().Build(*data, nullptr, errors);
      for (const auto& error : errors) ADD_FAILURE() << error.ToString();
    });
    // The privacy notice is taken, so the menu grants no first-start bonus behind the tests' backs.
    Record().PrivacyPolicy = true;
  }

  // Looks the record up on every call, so a caller does not hold on to one from before a reload.
  game::SaveData& Record() { return *game::SaveData::Instance; }
  // Loads the save first, so a change that the code under test forgot to save does not pass as
  // kept.
  game::SaveData& Reloaded() {
    game::SaveLoadManager::LoadGame();
    return *game::SaveData::Instance;
  }
  // The record must already have an entry for this bus. An index outside the list, a negative one
  // included, makes at() throw.
  game::BusDataS& Bus(int i) { return Record().busDatas.at(static_cast<size_t>(i)); }

  // The record is saved before the scene loads, so changes made beforehand are on file when the
  // menu starts. A failed ASSERT leaves only this function, not the calling test.
  void StartGarage() {
    game::SaveLoadManager::SaveGame();
    ASSERT_TRUE(te->scenes().LoadNow("MainMenu"));
    te.Frames(1);
  }
  // Gives the record `coins` the way the game does: saved, so that the next reload keeps them.
  void SetCoins(int coins) {
    Record().UserCoins = coins;
    game::SaveLoadManager::SaveGame();
  }
  // Owns bus `i`, saved.
  void Own(int i) {
    Bus(i).unlocked = true;
    game::SaveLoadManager::SaveGame();
  }

  // Valid only after StartGarage(), since the manager comes from the loaded scene.
  game::GarageManager& Garage() {
    auto* garage = te->world().FindObjectOfType<game::GarageManager>();
    EXPECT_NE(garage, nullptr);
    return *garage;
  }
  // Takes the full path from the root object, such as Canvas/Tabs/RimBtn, and names the path in
  // the failure when nothing is there.
  engine::GameObject& At(const std::string& path) {
    engine::GameObject* object = te->world().FindByPath(path);
    EXPECT_NE(object, nullptr) << path;
    return *object;
  }
  // Reads the object's own switch and not its parents': Canvas/PaintsOptions/Paint0 counts as
  // shown even while the PaintsOptions panel is off.
  bool Shown(const std::string& path) { return At(path).activeSelf(); }
  // The object itself must carry the Text component; children are not searched.
  std::string TextAt(const std::string& path) { return At(path).GetComponent<engine::Text>()->text; }
  // Fetches the material from the library by name and not from a renderer, so it shows what was
  // done to the shared body material of bus i.
  engine::Material& Body(int i) { return *te->assets().materials().Get("GarageTestBody" + std::to_string(i)); }
  // Tells whether the renderer is enabled, which is separate from the active switch that Shown()
  // reads; a wheel can be active and still not drawn.
  bool Drawn(const std::string& path) { return At(path).GetComponent<engine::Renderer>()->enabled(); }

  testing_support::TestEngine te;
};

}  // namespace garage_test
