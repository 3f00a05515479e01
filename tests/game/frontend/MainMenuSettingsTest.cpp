// The menu's settings: sound and music on the one master volume, the rendering quality, the
// control type selector, outside links.

#include <string>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/platform/Device.h"
#include "engine/platform/KeyValueStore.h"
#include "game/frontend/MenuTestScene.h"
#include "packages/vehicle/VehicleSettings.h"

using frontend_test::MenuScene;
using vehicle::InputMode;
using vehicle::VehicleSettings;

namespace {

// Starts each test from a running menu with the privacy notice already accepted, so no start bonus
// changes the coins and the main panel is the one in use.
class MenuSettings : public MenuScene {
 protected:
  void SetUp() override {
    MenuScene::SetUp();
    Record().PrivacyPolicy = true;
    StartMenu();
  }
  // Each control button has its own child named Tick, so the button's name is enough to find it.
  bool TickShown(const std::string& button) { return Shown("Canvas/SettingsPanel/" + button + "/Tick"); }
};

}  // namespace

// The two switches keep separate states but write the same master volume, and the last one used
// wins. Music off leaves the volume at 0, and music on then raises it to 1 even though sound is
// still off.
TEST_F(MenuSettings, SoundOffThenMusicTwiceLeavesTheMasterVolumeOn) {
  Menu().SoundOff();
  EXPECT_EQ(MasterVolume(), 0.0f);
  EXPECT_TRUE(Shown("Canvas/SettingsPanel/SoundOffTick"));
  EXPECT_FALSE(Shown("Canvas/SettingsPanel/SoundOnTick"));
  EXPECT_FALSE(Menu().sound);

  Menu().Music();
  EXPECT_EQ(TextAt("Canvas/SettingsPanel/MusicStatus"), "OFF");
  EXPECT_EQ(MasterVolume(), 0.0f);
  Menu().Music();
  EXPECT_EQ(TextAt("Canvas/SettingsPanel/MusicStatus"), "ON");
  EXPECT_EQ(MasterVolume(), 1.0f);
}

// The same rule from the other side: SoundON raises the volume without asking whether music is
// off.
TEST_F(MenuSettings, SoundOnAfterMusicOffTurnsTheMasterVolumeBackOn) {
  Menu().Music();
  EXPECT_EQ(MasterVolume(), 0.0f);
  Menu().SoundON();
  EXPECT_EQ(MasterVolume(), 1.0f);
  EXPECT_TRUE(Shown("Canvas/SettingsPanel/SoundOnTick"));
  EXPECT_FALSE(Shown("Canvas/SettingsPanel/SoundOffTick"));
  EXPECT_FALSE(Menu().music);  // the music switch keeps its own state
}

// Levels run from 0 to 2 and wrap: one down from 0 gives 2, one up from 2 gives 0. The starting
// level is written straight to the field, so ChangeQuality must step from that field and not from
// the device's level, then bring label and device into line with the result.
TEST_F(MenuSettings, TheQualityStepsAndWrapsAtBothEnds) {
  struct Case {
    int from;
    int step;
    int to;
    const char* label;
  };
  const Case cases[] = {
      {0, -1, 2, "HIGH"}, {2, 1, 0, "LOW"}, {0, 1, 1, "MEDIUM"}, {1, 1, 2, "HIGH"}, {1, -1, 0, "LOW"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " by " + std::to_string(c.step));
    Menu().currentQuality = c.from;
    Menu().ChangeQuality(c.step);
    EXPECT_EQ(Menu().currentQuality, c.to);
    EXPECT_EQ(TextAt("Canvas/SettingsPanel/QualityLabel"), c.label);
    EXPECT_EQ(te->device().qualityLevel, c.to) << "the renderer draws at the level shown";
  }
}

TEST_F(MenuSettings, PreAndNextSetTheRenderingQualityAndKeepItForTheNextStart) {
  // The default of -1 is not a valid level, so it tells "never stored" apart from a stored LOW,
  // which is 0.
  const auto kept = [&] { return te->prefs().GetInt(engine::Device::kQualityLevelKey, -1); };
  EXPECT_EQ(TextAt("Canvas/SettingsPanel/QualityLabel"), "HIGH")
      << "the selector opens on the level the game runs at, not on the scene's first label";
  EXPECT_EQ(kept(), -1) << "nothing is kept before the player chooses";
  Menu().Pre("Quality");
  EXPECT_EQ(TextAt("Canvas/SettingsPanel/QualityLabel"), "MEDIUM");
  EXPECT_EQ(te->device().qualityLevel, 1);
  EXPECT_EQ(kept(), 1);
  // Two steps up from MEDIUM pass HIGH and wrap to LOW, so the stored value is checked after a
  // wrap too.
  Menu().Next("Quality");
  Menu().Next("Quality");
  EXPECT_EQ(TextAt("Canvas/SettingsPanel/QualityLabel"), "LOW");
  EXPECT_EQ(te->device().qualityLevel, 0);
  EXPECT_EQ(kept(), 0);

  StartMenu();
  EXPECT_EQ(TextAt("Canvas/SettingsPanel/QualityLabel"), "LOW") << "the menu opened again shows the choice";
}

// The stored text and the vehicle's input mode are two separate records of one choice, and
// ChangeControl has to keep them together.
TEST_F(MenuSettings, EachKnownControlTypeSetsItsInputModeAndIsStored) {
  struct Case {
    const char* type;
    InputMode mode;
  };
  const Case cases[] = {{"Gyro", InputMode::Tilt},
                        {"ButtonControl", InputMode::TouchButtons},
                        {"SteeringControl", InputMode::SteeringWheel}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Menu().ChangeControl(c.type);
    EXPECT_EQ(VehicleSettings::GetInputMode(te->world()), c.mode);
    EXPECT_EQ(Reloaded().CurrentControlType, c.type);
  }
}

TEST_F(MenuSettings, AnUnknownControlTypeIsStoredButChangesNoInputMode) {
  // Gyro comes first so that there is a known mode to keep: the unknown name replaces the stored
  // text, while the input stays on Tilt.
  Menu().ChangeControl("Gyro");
  Menu().ChangeControl("Joystick");
  EXPECT_EQ(VehicleSettings::GetInputMode(te->world()), InputMode::Tilt);
  EXPECT_EQ(Reloaded().CurrentControlType, "Joystick");
}

// The order is buttons 0, steering 1, gyro 2. Next from gyro therefore wraps to buttons, and two
// steps back from there go through gyro to steering. After each move one tick is shown, so the old
// button's tick has to be cleared as well as the new one set.
TEST_F(MenuSettings, TheControlSelectorMarksTheChosenButtonAndStepsRoundTheThreeTypes) {
  Menu().CheckControls(2);
  EXPECT_EQ(Menu().currentControl, "Gyro");
  EXPECT_EQ(Reloaded().CurrentControlType, "Gyro");
  EXPECT_EQ(VehicleSettings::GetInputMode(te->world()), InputMode::Tilt);
  EXPECT_FALSE(TickShown("ButtonsBtn"));
  EXPECT_FALSE(TickShown("SteeringBtn"));
  EXPECT_TRUE(TickShown("GyroBtn"));

  Menu().Next("Control");
  EXPECT_EQ(Menu().currentControl, "ButtonControl");
  EXPECT_TRUE(TickShown("ButtonsBtn"));
  EXPECT_FALSE(TickShown("GyroBtn"));

  Menu().Pre("Control");
  Menu().Pre("Control");
  EXPECT_EQ(Menu().currentControl, "SteeringControl");
  EXPECT_EQ(VehicleSettings::GetInputMode(te->world()), InputMode::SteeringWheel);
  EXPECT_TRUE(TickShown("SteeringBtn"));
  EXPECT_FALSE(TickShown("ButtonsBtn"));
  EXPECT_FALSE(TickShown("GyroBtn"));
}

TEST_F(MenuSettings, OutsideLinksOpenOnlyWebAddressesThatAreSet) {
  // Each case names the address field and the operation that reads it, so both links are put
  // through the same kinds of value. Only the http and https addresses are expected to open, each
  // unchanged and once; a file address or a command line opens nothing.
  struct Case {
    const char* name;
    std::string game::MainMenuManager::*field;
    void (game::MainMenuManager::*press)();
    const char* value;
    std::vector<std::string> expected;
  };
  using M = game::MainMenuManager;
  const Case cases[] = {
      {"privacy unset", &M::PrivacyUrl, &M::OpenPrivacyLink, "", {}},
      {"privacy page",
       &M::PrivacyUrl,
       &M::OpenPrivacyLink,
       "https://bus.example/privacy",
       {"https://bus.example/privacy"}},
      {"privacy as a file", &M::PrivacyUrl, &M::OpenPrivacyLink, "file:///etc/passwd", {}},
      {"more games unset", &M::StoreLink, &M::MoreGames, "", {}},
      {"more games page", &M::StoreLink, &M::MoreGames, "http://bus.example/games", {"http://bus.example/games"}},
      {"more games as a command", &M::StoreLink, &M::MoreGames, "sh -c reboot", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The list of opened addresses belongs to the fixture and would otherwise still hold the last
    // case's entry.
    opened.clear();
    Menu().*c.field = c.value;
    (Menu().*c.press)();
    EXPECT_EQ(opened, c.expected);
  }
}

// The page address is the set prefix with the identifier added at its end. An identifier
// containing "&" or "=" would add a parameter of its own to the query, so it is refused as a whole
// and not cut short or escaped.
TEST_F(MenuSettings, RatingOpensTheStorePageOfAPlainIdentifierOnAndroidOnly) {
  struct Case {
    bool android;
    const char* bundleId;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {false, "com.example.bus", {}},
      {true, "", {}},
      {true, "com.example.bus", {"https://store.example/app?id=com.example.bus"}},
      {true, "com.example&x=1", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bundleId);
    opened.clear();
    Menu().Android = c.android;
    Menu().BundleId = c.bundleId;
    Menu().AppDetailsAddress = "https://store.example/app?id=";
    Menu().RateUs();
    EXPECT_EQ(opened, c.expected);
  }
}

// Scene wiring can name operations as text, so these calls go through the registry with JSON
// arguments instead of calling the methods directly. The checks then look at the effects, which
// shows that each argument arrived with the right type and value.
TEST_F(MenuSettings, OperationsWithArgumentsAreCalledByTheirNames) {
  const engine::Registry& registry = te->registry();
  const engine::FieldContext context{te.engine.get()};
  auto call = [&](const char* operation, std::vector<nlohmann::json> args) {
    EXPECT_EQ(registry.Call(Menu(), operation, args, context), "") << operation;
  };
  // The balance is read first and only the difference is checked: 40 added and 15 taken leaves 25
  // more.
  const int coins = Record().UserCoins;
  call("AddCurrency", {40});
  call("DetuctCurrencey", {15});
  EXPECT_EQ(Reloaded().UserCoins, coins + 25);
  // From HIGH, the level the selector opens on.
  call("ChangeQuality", {1});
  // One step up from HIGH wraps to LOW.
  EXPECT_EQ(TextAt("Canvas/SettingsPanel/QualityLabel"), "LOW");
  // From LOW these go to MEDIUM, back to LOW and to MEDIUM again, so a Pre that did nothing would
  // end on HIGH and be noticed.
  call("Next", {"Quality"});
  call("Pre", {"Quality"});
  call("Next", {"Quality"});
  EXPECT_EQ(TextAt("Canvas/SettingsPanel/QualityLabel"), "MEDIUM");
  call("CheckControls", {2});
  EXPECT_EQ(Menu().currentControl, "Gyro");
  call("ChangeControl", {"ButtonControl"});
  EXPECT_EQ(Reloaded().CurrentControlType, "ButtonControl");
}
