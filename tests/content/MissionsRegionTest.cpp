// The mission levels of the gameplay scene as the generator writes them: each mission's record
// names its own parts (start, marker, destination, site, passengers) and they all resolve; the
// career never sees them (every mission is switched off), and a mission played switches on its own
// level only, its destination from the start, its title on the driving screen, its tank and its
// start pose as its settings say.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/level/ActiveScene.h"
#include "game/level/GameplayCarrerMode.h"
#include "game/level/LeveCompleteTrigger.h"
#include "game/level/LevelStartingScript.h"
#include "game/level/LevelTestScene.h"
#include "game/level/StationsData.h"
#include "game/world/passengers/PassengerAI.h"

namespace {

struct MissionCase {
  const char* name;       // its object under Missions
  const char* title;      // as the mission list shows it
  bool passengers;        // boards a station's walkers at the start
  bool drop;              // lets passengers off at the destination
  const char* siteThing;  // a part of the mission's site, "" for none
  float fuel;             // units in the tank at the start
};

const MissionCase kMissions[] = {
    {"FlatTyre", "FLAT TYRE ON THE HIGHWAY", true, true, "", 100.0f},
    {"FuelRun", "FUEL RUN", false, false, "", 4.0f},
    {"SchoolRun", "SCHOOL RUN", false, false, "", 100.0f},
    {"RockFall", "ROCK FALL", false, false, "Crane", 100.0f},
    {"HotelStop", "HOTEL STOP", false, true, "MealSystem", 100.0f},
    {"CleanBus", "CLEAN BUS DELIVERY", false, false, "WashBay", 100.0f},
};

class MissionsRegion : public level_test::LevelScene {
 protected:
  game::GameplayCarrerMode& Career() {
    auto* career = At("GameController")->GetComponent<game::GameplayCarrerMode>();
    EXPECT_NE(career, nullptr);
    return *career;
  }
  // Builds the gameplay scene with the record set to play mission `index` (or the career).
  void Load(const std::string& mode, int index) {
    Record().currentMode = mode;
    Record().currentMission = index;
    LoadLevel("CarrerMode");
  }
};

}  // namespace

TEST_F(MissionsRegion, EveryMissionRecordResolvesToItsOwnPartsAndStaysOffInTheCareer) {
  Load("Carrer", 0);
  te.Frames(1);
  const auto& missions = Career().missionModeLevels;
  ASSERT_EQ(missions.size(), std::size(kMissions)) << "one record per button of the mission list";
  for (size_t i = 0; i < missions.size(); ++i) {
    const MissionCase& c = kMissions[i];
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(missions[i]);
    const game::StationsData& m = *missions[i];
    const std::string path = std::string("Missions/") + c.name;
    EXPECT_EQ(m.Station.Get(), At(path)) << "the record sits on its own mission's object";
    EXPECT_FALSE(m.Station->activeSelf()) << "a career level leaves every mission off";
    EXPECT_EQ(m.t, c.title);
    ASSERT_TRUE(m.startPoint);
    ASSERT_TRUE(m.StartPoint);
    ASSERT_TRUE(m.DestinationPoint);
    EXPECT_EQ(m.DestinationPoint.Get(), At(path + "/Destination"));
    auto* end = m.DestinationPoint->GetComponent<game::LeveCompleteTrigger>();
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->DropPassengers, c.drop);
    EXPECT_FALSE(end->passengerPickUp || end->Hotel) << "the end of a mission is no pick-up and no hotel";
    auto* complete = m.DestinationPoint->GetComponent<game::ActiveScene>();
    ASSERT_NE(complete, nullptr);
    EXPECT_EQ(complete->scene.Get(), At("Canvas/MissionComplete"));
    EXPECT_EQ(m.Passegers.empty(), !c.passengers);
    for (const auto& rider : m.Passegers) {
      ASSERT_TRUE(rider);
      EXPECT_NE(rider->GetComponent<game::PassengerAI>(), nullptr) << rider->name();
    }
    ASSERT_EQ(m.Paths.size(), 1u);
    EXPECT_EQ(m.Paths[0].Get(), At(path + "/Site"));
    if (*c.siteThing != '\0') EXPECT_NE(At(path + "/Site/" + c.siteThing), nullptr);
    auto* settings = m.Station->GetComponent<game::LevelStartingScript>();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->LevelStartPoint.Get(), m.startPoint.Get());
    EXPECT_FALSE(settings->LevelObjective.empty());
    EXPECT_FLOAT_EQ(settings->fuelAmount, c.fuel);
    EXPECT_EQ(settings->haveCrane, std::string(c.siteThing) == "Crane");
    if (settings->haveCrane) EXPECT_EQ(settings->Crane.Get(), At(path + "/Site/Crane"));
  }
  EXPECT_FALSE(Shown("Canvas/MissionTitle"));
  EXPECT_FALSE(Shown("Canvas/MissionComplete"));
}

class MissionsRegionPlay : public MissionsRegion, public ::testing::WithParamInterface<int> {};

TEST_P(MissionsRegionPlay, APlayedMissionSwitchesOnItsOwnLevelWithItsDestinationTitleTankAndStart) {
  const int index = GetParam();
  const MissionCase& c = kMissions[index];
  Load("MissionMode", index);
  const std::string path = std::string("Missions/") + c.name;
  EXPECT_TRUE(At(path)->activeSelf()) << "switched on as the level is made";
  te.Frames(1);
  RunUntil(2.0);  // the mission's set-up at 0.2 s, its settings at 1.5 s

  EXPECT_TRUE(Shown(path + "/Destination")) << "the destination is there from the start";
  EXPECT_TRUE(Shown(path + "/Site"));
  EXPECT_TRUE(Shown(path + "/StartMarker"));
  for (const MissionCase& other : kMissions)
    if (&other != &c) EXPECT_FALSE(Shown(std::string("Missions/") + other.name)) << other.name;
  EXPECT_TRUE(Shown("Canvas/MissionTitle"));
  EXPECT_EQ(At("Canvas/MissionTitle/Text")->GetComponent<engine::Text>()->text, c.title);
  EXPECT_TRUE(Shown("Canvas/ObjectivePanel"));
  EXPECT_EQ(Handler().ObjectiveTxt->text, At(path)->GetComponent<game::LevelStartingScript>()->LevelObjective);
  EXPECT_FALSE(Shown("Canvas/MissionComplete"));

  ASSERT_NE(Vehicle(), nullptr);
  EXPECT_NEAR(Vehicle()->fuelTank, c.fuel, 0.5f) << "the engine is off, so the tank is as set";
  const glm::vec3 start = Career().missionModeLevels[static_cast<size_t>(index)]->startPoint->transform().position();
  const glm::vec3 bus = Handler().currentBus->transform().position();
  EXPECT_LT(glm::length(glm::vec2(bus.x - start.x, bus.z - start.z)), 1.0f) << "the bus stands at the mission's start";
  EXPECT_EQ(Handler().passenger.size(), c.passengers ? 14u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Missions, MissionsRegionPlay, ::testing::Values(0, 1, 3, 4, 5),
                         [](const ::testing::TestParamInfo<int>& info) { return kMissions[info.param].name; });
