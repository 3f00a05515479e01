// The career station map: picking the departure (once), the route estimate read off the map
// (distance, time, passengers, fare) and the start of the career level through the loading screen.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/bus/SmoothCount.h"
#include "game/core/SaveData.h"
#include "game/core/SaveLoadManager.h"
#include "game/frontend/CarrerModeManager.h"
#include "game/frontend/Country.h"
#include "game/frontend/LoadingScreenManager.h"
#include "game/frontend/MainMenuManager.h"
#include "support/TestEngine.h"

using game::CarrerModeManager;

namespace {

// The station buttons' places on the map (map units from its centre), by station id.
struct MapStation {
  const char* name;
  glm::vec2 at;
};
// The position in this array is the station id. Abu Dhabi lies at 81 and 108 units on the two
// axes, and the root of 81² + 108² is exactly 135; Ajman lies 49 - 30 = 19 from Sharjah. Moving a
// station changes the distances, times and nearest neighbours expected below.
const MapStation kStations[] = {
    {"Dubai", {0, 0}},          // 0
    {"AbuDhabi", {-81, -108}},  // 1: 135 from Dubai
    {"Sharjah", {30, 0}},       // 2: 30 from Dubai
    {"Ajman", {49, 0}},         // 3: 19 from Sharjah
};

// The main menu's object with the map manager beside the menu manager, the map panel inside a
// canvas, the region record on the map picture and the estimate labels with their counters.
class CareerMap : public ::testing::Test {
 protected:
  CareerMap() {
    engine::World& w = te->world();
    engine::GameObject& canvas = w.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::RectTransform>();
    panel = &UiObject("CareerMap", canvas);
    panel->GetComponent<engine::RectTransform>()->Stretch();
    // The map starts hidden, as some tests depend on the moment it is shown. Its labels do not
    // count until then either.
    panel->SetActive(false);
    map = &UiObject("Map", *panel);
    country = &map->AddComponent<game::Country>();
    country->Name = "Emirates";
    for (const MapStation& station : kStations) {
      engine::GameObject& button = UiObject(station.name, *map);
      button.GetComponent<engine::RectTransform>()->anchoredPosition = station.at;
      button.AddComponent<engine::Image>();
      // Buttons and names are added in the same pass, so one id indexes both lists. The count of
      // names also sets which ids the map accepts.
      country->stations.emplace_back(&button.AddComponent<engine::Button>());
      country->StationNames.emplace_back(station.name);
    }

    engine::GameObject& loadingObject = w.CreateObject("LoadingScreen");
    // The screen starts off, so the last test can see StartGame switch it on.
    loadingObject.SetActive(false);
    loading = &loadingObject.AddComponent<game::LoadingScreenManager>();

    engine::GameObject& menuObject = w.CreateObject("MenuManager");
    menu = &menuObject.AddComponent<game::MainMenuManager>();
    menu->LoadingScreen = &loadingObject;
    menu->CarrerMode = panel;
    manager = &menuObject.AddComponent<CarrerModeManager>();
    manager->Countries.emplace_back(country);
    manager->Station1 = &Label("Station1");
    manager->distance = &Label("Distance");
    manager->TimeTxt = &Label("Time");
    manager->passengerCount = &Label("Passengers");
    // The passenger and money labels carry a counter that runs towards a target, so their text
    // lags behind the estimate. Distance and time have none and are written at once.
    manager->passengerCount->gameObject().AddComponent<game::SmoothCount>();
    manager->Money = &Label("Money");
    manager->Money->gameObject().AddComponent<game::SmoothCount>();
    // A sprite made only for this fixture: buttons start without one, so comparing with this
    // pointer shows exactly which button was marked.
    manager->Selected = std::make_shared<engine::Sprite>();
    engine::GameObject& play = UiObject("PlayBtn", *panel);
    manager->playBtn = &play.AddComponent<engine::Button>();
    // The button starts locked with its pulse off, and the hands start with the first shown and
    // the second hidden. A pick must reverse all of these, so each check afterwards sees a real
    // change.
    manager->playBtn->interactable = false;
    pulse = &play.AddComponent<engine::Animator>();
    pulse->SetEnabled(false);
    manager->Hand1 = &UiObject("Hand1", *panel);
    manager->Hand2 = &UiObject("Hand2", *panel);
    manager->Hand2->SetActive(false);
  }

  engine::GameObject& UiObject(const std::string& name, engine::GameObject& parent) {
    engine::GameObject& object = te->world().CreateObject(name, &parent.transform());
    object.AddComponent<engine::RectTransform>();
    return object;
  }
  engine::Text& Label(const std::string& name) { return UiObject(name, *panel).AddComponent<engine::Text>(); }
  engine::Image& ButtonImage(int id) {
    return *country->stations[static_cast<size_t>(id)]->gameObject().GetComponent<engine::Image>();
  }
  // Reads the number the counter is heading for, which is set as soon as the estimate is made, so
  // no frames have to run first.
  float Counted(const engine::Ref<engine::Text>& label) {
    return label->gameObject().GetComponent<game::SmoothCount>()->desiredCount;
  }
  game::SaveData& Record() { return *game::SaveData::Instance; }
  // The record as it is in the save file.
  game::SaveData Saved() {
    // LoadGame overwrites the shared record in memory. The copy is put back afterwards, so looking
    // into the file does not disturb the state under test or hide a change that was never saved.
    const game::SaveData inMemory = Record();
    game::SaveLoadManager::LoadGame();
    game::SaveData saved = Record();
    Record() = inMemory;
    return saved;
  }

  testing_support::TestEngine te;
  engine::GameObject* panel = nullptr;
  engine::GameObject* map = nullptr;
  game::Country* country = nullptr;
  game::LoadingScreenManager* loading = nullptr;
  game::MainMenuManager* menu = nullptr;
  CarrerModeManager* manager = nullptr;
  engine::Animator* pulse = nullptr;
};

}  // namespace

TEST_F(CareerMap, PickingADepartureNamesItStoresItAndArmsThePlayButton) {
  // Only a departure is picked. The manager finds the nearest other station itself and estimates
  // the route to it, so one call fills the name, the save file, the labels and the button.
  manager->SelectStation(1);

  EXPECT_EQ(manager->Station1->text, "AbuDhabi");
  EXPECT_TRUE(manager->station1Selected);
  EXPECT_EQ(manager->departure(), 1);
  EXPECT_EQ(ButtonImage(1).sprite, manager->Selected);
  EXPECT_NE(ButtonImage(0).sprite, manager->Selected);
  const game::SaveData saved = Saved();
  EXPECT_EQ(saved.sat1, 1);
  EXPECT_EQ(saved.currentPath, "AbuDhabi");
  EXPECT_TRUE(manager->playBtn->interactable);
  EXPECT_TRUE(pulse->enabled());
  EXPECT_TRUE(manager->Hand2->activeSelf());
  EXPECT_FALSE(manager->Hand1->activeSelf());
  // Abu Dhabi's nearest neighbour on the map is Dubai, 135 units away.
  EXPECT_EQ(manager->distance->text, "135 KM");
  // 135 km at 90 km/h takes 1.5 hours, which is 90 minutes.
  EXPECT_EQ(manager->TimeTxt->text, "90 MIN");
}

// The first pick is final. The saved fare is compared too, because a repeated estimate would draw
// a new number of passengers even if the labels for the route looked the same.
TEST_F(CareerMap, ASecondPickChangesNothing) {
  manager->SelectStation(2);
  const std::string km = manager->distance->text;
  const int reward = Saved().routeReward;

  manager->SelectStation(3);

  EXPECT_EQ(manager->Station1->text, "Sharjah");
  EXPECT_EQ(manager->departure(), 2);
  EXPECT_NE(ButtonImage(3).sprite, manager->Selected);
  const game::SaveData saved = Saved();
  EXPECT_EQ(saved.sat1, 2);
  EXPECT_EQ(saved.currentPath, "Sharjah");
  EXPECT_EQ(saved.routeReward, reward);
  EXPECT_EQ(manager->distance->text, km);
  EXPECT_EQ(km, "19 KM") << "Sharjah's nearest neighbour is Ajman";
  EXPECT_TRUE(manager->Hand2->activeSelf());
  EXPECT_FALSE(manager->Hand1->activeSelf());
}

TEST_F(CareerMap, AStationTheRegionDoesNotNamePicksNothing) {
  // The ids just outside the valid range of 0 to 3. Both are refused without using up the single
  // pick, which the real pick below confirms.
  for (int id : {-1, 4}) {
    manager->SelectStation(id);
    EXPECT_FALSE(manager->station1Selected) << id;
    EXPECT_FALSE(manager->playBtn->interactable) << id;
  }
  manager->SelectStation(0);
  EXPECT_EQ(manager->Station1->text, "Dubai") << "the map still takes a real pick afterwards";
}

// Minutes are the distance divided by 90 and multiplied by 60, rounded to the nearest whole: 19 km
// gives 12.67, shown as 13, and 30 km gives 20. The route 1-0 must match 0-1, and a route from a
// station to itself gives zero for both.
TEST_F(CareerMap, TheEstimateReadsMapUnitsAsKilometresAtNinetyKilometresAnHour) {
  struct Case {
    int s1, s2;
    float mapScale;  // the map picture's own scale: distances stay in its units
    const char* km;
    const char* minutes;
  };
  const Case cases[] = {
      {0, 1, 1.0f, "135 KM", "90 MIN"}, {1, 0, 2.0f, "135 KM", "90 MIN"}, {0, 1, 0.5f, "135 KM", "90 MIN"},
      {2, 3, 1.0f, "19 KM", "13 MIN"},  {0, 2, 1.0f, "30 KM", "20 MIN"},  {0, 0, 1.0f, "0 KM", "0 MIN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.s1) + "-" + std::to_string(c.s2) + " at scale " + std::to_string(c.mapScale));
    // Scaling the map moves the buttons apart on screen. The estimate must still read 135, so it
    // has to be measured in the map's own units and not in world positions.
    map->transform().SetLocalScale(glm::vec3(c.mapScale, c.mapScale, 1.0f));
    manager->MakeLine(c.s1, c.s2);
    EXPECT_EQ(manager->distance->text, c.km);
    EXPECT_EQ(manager->TimeTxt->text, c.minutes);
  }
}

TEST_F(CareerMap, TheEstimatedFareIsFortyFivePerPassengerForTwentyToTwentySevenPassengers) {
  std::set<int> passengers;
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    // Seeding before each estimate makes a failing passenger count repeatable from the seed
    // printed with it.
    te->random().Seed(seed);
    manager->MakeLine(0, 2);
    const int fare = Saved().routeReward;
    ASSERT_EQ(fare % 45, 0) << seed;
    // The limits are 20 × 45 = 900 and 27 × 45 = 1215. With the check for a multiple of 45, they
    // allow only whole passenger counts from 20 to 27.
    ASSERT_GE(fare, 900) << seed;
    ASSERT_LE(fare, 1215) << seed;
    ASSERT_EQ(Counted(manager->Money), static_cast<float>(fare)) << seed;
    // The passenger label must agree with the fare stored in the file, so both come from one draw
    // and not from two separate ones.
    ASSERT_EQ(Counted(manager->passengerCount), static_cast<float>(fare / 45)) << seed;
    passengers.insert(fare / 45);
  }
  // The range check alone would pass if the draw never reached an end of its range; eight
  // different counts over 200 seeds prove that both 20 and 27 occur.
  EXPECT_EQ(passengers.size(), 8u) << "every count from 20 to 27 turns up";
}

TEST_F(CareerMap, TheCountersEndOnTheEstimate) {
  panel->SetActive(true);  // the labels count while the map shows
  manager->MakeLine(0, 1);
  // At 60 frames a second this is just over five seconds, enough for both counters to reach their
  // targets exactly.
  te.Frames(301);
  const int fare = Saved().routeReward;
  EXPECT_EQ(manager->Money->text, std::to_string(fare));
  EXPECT_EQ(manager->passengerCount->text, std::to_string(fare / 45));
}

TEST_F(CareerMap, ShowingTheMapReloadsTheProgressRecord) {
  te.Frames(1);  // the menu's own start (it may grant coins) is over
  Record().UserCoins = 777;
  game::SaveLoadManager::SaveGame();
  Record().UserCoins = 5;  // changed in memory only
  te.Frames(1);
  // The file holds 777 by now, so a 5 in memory proves that the hidden map has not read it.
  EXPECT_EQ(Record().UserCoins, 5) << "nothing reloads while the map stays hidden";

  // Showing the panel is noticed on the next frame, and the reload then throws away whatever was
  // changed in memory but not saved.
  panel->SetActive(true);
  te.Frames(1);
  EXPECT_EQ(Record().UserCoins, 777);

  Record().UserCoins = 6;
  // The direct call reloads at once, with no frame in between, and the unsaved 6 is lost in the
  // same way.
  manager->UpdateRight();
  EXPECT_EQ(Record().UserCoins, 777);
}

TEST_F(CareerMap, StartingTheGameSetsTheCareerModeAndOpensTheLoadingScreenOnTheCareerScene) {
  manager->SelectStation(0);
  manager->StartGame();

  // Read from the file, since the mode has to be saved and not just set in memory.
  EXPECT_EQ(Saved().currentMode, "Carrer");
  EXPECT_TRUE(loading->gameObject().activeSelf());
  EXPECT_EQ(loading->currentScene, "CarrerMode");
  // No frame has run since StartGame. The screen takes up its scene name as it is switched on, so
  // the name must be assigned before the object is activated; the other way round it would begin
  // without it.
  EXPECT_EQ(loading->sceneBeingLoaded(), "CarrerMode") << "the name was there when the screen came on";
}
