#pragma once
// A tiny main menu built in code with the object paths the career script
// (content/autoplay/career.script) taps, for tests of its menu steps. The buttons do what the real menu's do, by plain
// click actions:
//
//   MenuManager                      the component registered as MainMenuManager
//   Canvas/MainMenuPanel/PlayBtn     -> hides the panel, shows the mode selection
//   Canvas/ModeSelectionPanel        (inactive)
//     CareerBtn                      -> hides the mode selection, shows the career map
//   Canvas/CareerMap                 (inactive)
//     Map/Stations/<Name>            -> SaveData.sat1 = the station's id, the map's Play pressable
//     PlayBtn                        (not interactable) -> shows the loading screen
//   Canvas/LoadingScreen             (inactive; nothing loads the level unless loadsLevel)
//
// Faults make one thing wrong, the way a broken scene would.

#include <string>

#include "engine/Engine.h"

namespace autoplay_test {

struct MenuFaults {
  bool noMenuManager = false;
  bool playHidden = false;         // the main panel's PlayBtn is switched off
  bool noCareerButton = false;     // the mode selection lacks CareerBtn
  bool mapNeverPressable = false;  // picking a station leaves the map's Play not interactable
  int stationOffset = 0;           // a station button picks the station this many ids further on
  bool loadsLevel = false;         // the map's Play also loads the scene "CarrerMode" from the content
};

// Registers the scene "MainMenu" built with `faults` (replacing any menu scene of the content).
void AddMenu(engine::Engine& engine, MenuFaults faults = {});

}  // namespace autoplay_test
