#pragma once
// A main-menu scene for tests, written as a scene file so that every field reaches the menu
// through its registered name: the menu object (MainMenuManager + BackSystem), the advert facade,
// the sound manager, the panels (all hidden at load), the labels, the settings' three control buttons (child 1 of
// each is its tick) and the loading screen. The scene is registered as "MainMenu"; each
// StartMenu() loads it afresh and runs its first frame, as a player returning to the menu would.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/admanager.h"
#include "game/core/SaveData.h"
#include "game/core/SaveLoadManager.h"
#include "game/frontend/BackSystem.h"
#include "game/frontend/MainMenuManager.h"
#include "support/TestEngine.h"

namespace frontend_test {

inline constexpr const char* kMenuScene = R"({"objects": [
  {"name": "MenuManager", "components": [
    {"type": "MainMenuManager", "fields": {
      "MainMenuPanel": {"ref": "Canvas/MainMenuPanel"},
      "SettingsPanel": {"ref": "Canvas/SettingsPanel"},
      "ExitPanel": {"ref": "Canvas/ExitPanel"},
      "StorePanel": {"ref": "Canvas/StorePanel"},
      "ModeSelectionPanel": {"ref": "Canvas/ModeSelectionPanel"},
      "GaragePanel": {"ref": "Canvas/GaragePanel"},
      "LoadingScreen": {"ref": "Canvas/LoadingScreen"},
      "CarrerMode": {"ref": "Canvas/CareerMap"},
      "CoutesyMode": {"ref": "Canvas/CourtesyList"},
      "MissionMode": {"ref": "Canvas/MissionList"},
      "SchoolBusMode": {"ref": "Canvas/SchoolBusList"},
      "GDPRPanel": {"ref": "Canvas/GDPRPanel"},
      "uc": {"ref": "Canvas/CoinLabel"},
      "musicStatus": {"ref": "Canvas/SettingsPanel/MusicStatus"},
      "Quality": {"ref": "Canvas/SettingsPanel/QualityLabel"},
      "GarageBtn": {"ref": "Canvas/MainMenuPanel/GarageBtn"},
      "JungleModeLevel": {"ref": "Canvas/ModeSelectionPanel/CourtesyProgress"},
      "SnowModeLevels": {"ref": "Canvas/ModeSelectionPanel/SchoolBusProgress"},
      "SoundOnTick": {"ref": "Canvas/SettingsPanel/SoundOnTick"},
      "SoundOffTick": {"ref": "Canvas/SettingsPanel/SoundOffTick"},
      "ControlBtns": [{"ref": "Canvas/SettingsPanel/ButtonsBtn"}, {"ref": "Canvas/SettingsPanel/SteeringBtn"},
                      {"ref": "Canvas/SettingsPanel/GyroBtn"}]
    }},
    {"type": "BackSystem"}
  ]},
  {"name": "Ads", "components": [{"type": "admanager"}]},
  {"prefab": "SoundManager"},
  {"name": "Canvas", "children": [
    {"name": "GDPRPanel", "active": false},
    {"name": "MainMenuPanel", "active": false, "children": [
      {"name": "GarageBtn", "components": [{"type": "Button"}]}
    ]},
    {"name": "ModeSelectionPanel", "active": false, "children": [
      {"name": "CourtesyProgress", "components": [{"type": "Text"}]},
      {"name": "SchoolBusProgress", "components": [{"type": "Text"}]}
    ]},
    {"name": "CourtesyList", "active": false},
    {"name": "MissionList", "active": false},
    {"name": "SchoolBusList", "active": false},
    {"name": "CareerMap", "active": false},
    {"name": "SettingsPanel", "active": false, "children": [
      {"name": "MusicStatus", "components": [{"type": "Text", "fields": {"text": "ON"}}]},
      {"name": "QualityLabel", "components": [{"type": "Text", "fields": {"text": "LOW"}}]},
      {"name": "SoundOnTick"},
      {"name": "SoundOffTick", "active": false},
      {"name": "ButtonsBtn", "components": [{"type": "Button"}],
       "children": [{"name": "Label"}, {"name": "Tick", "active": false}]},
      {"name": "SteeringBtn", "components": [{"type": "Button"}],
       "children": [{"name": "Label"}, {"name": "Tick", "active": false}]},
      {"name": "GyroBtn", "components": [{"type": "Button"}],
       "children": [{"name": "Label"}, {"name": "Tick", "active": false}]}
    ]},
    {"name": "GaragePanel", "active": false},
    {"name": "StorePanel", "active": false},
    {"name": "ExitPanel", "active": false},
    {"name": "CoinLabel", "components": [{"type": "Text"}]},
    {"name": "LoadingScreen", "active": false, "components": [{"type": "LoadingScreenManager"}]}
  ]}
]})";

class MenuScene : public ::testing::Test {
 protected:
  void SetUp() override {
    te->scenes().RegisterScene("MainMenu", [](engine::Engine& e) {
      std::vector<engine::LoadError> errors;
      auto data = e.loader().PrepareText("MainMenu", kMenuScene, errors);
      if (data) e.loader().Build(*data, nullptr, errors);
      for (const auto& error : errors) ADD_FAILURE() << error.ToString();
    });
    // Addresses are recorded, never handed to the desktop.
    te->device().urlOpener = [this](const std::string& url) {
      opened.push_back(url);
      return true;
    };
  }

  game::SaveData& Record() { return *game::SaveData::Instance; }
  // The record as the save file holds it: what the next start of the game would see.
  game::SaveData& Reloaded() {
    game::SaveLoadManager::LoadGame();
    return *game::SaveData::Instance;
  }

  // Saves the record (the menu reads it back from the file), loads the menu and runs its first frame.
  void StartMenu() {
    game::SaveLoadManager::SaveGame();
    ASSERT_TRUE(te->scenes().LoadNow("MainMenu"));
    te.Frames(1);
  }

  game::MainMenuManager& Menu() {
    auto* menu = te->world().FindObjectOfType<game::MainMenuManager>();
    EXPECT_NE(menu, nullptr);
    return *menu;
  }
  engine::GameObject& At(const std::string& path) {
    engine::GameObject* object = te->world().FindByPath(path);
    EXPECT_NE(object, nullptr) << path;
    return *object;
  }
  bool Shown(const std::string& path) { return At(path).activeSelf(); }
  std::string TextAt(const std::string& path) { return At(path).GetComponent<engine::Text>()->text; }
  float MasterVolume() { return te->device().masterVolume; }

  testing_support::TestEngine te;
  std::vector<std::string> opened;
};

}  // namespace frontend_test
