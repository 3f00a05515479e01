// The pumps' zone of the ActivityYard's fuel station: a bus moving faster than 3 km/h inside it is
// halted, its engine switched off and the fuel panel opened, once; the zone re-arms 2 s after the
// bus has left, and the station's marker is hidden only while the bus is inside.

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "game/world/activities/ActiveFuelStation.h"
#include "game/world/activities/ActivityYardScene.h"

namespace {

class PumpsZone : public activity_test::ActivityYard {
 protected:
  game::ActiveFuelStation& Zone() { return Get<game::ActiveFuelStation>("FuelStation/Zone"); }
  // One physics step of the bus inside the zone, moving at `kmh`.
  void StayAt(float kmh) {
    Vehicle()->speed = kmh;
    Body().SetVelocity({0.0f, 0.0f, kmh / 3.6f});
    Zone().OnTriggerStay(BusCollider());
  }
  bool PanelOpen() { return handler->FuelStationPanel->activeSelf(); }
};

}  // namespace

TEST_F(PumpsZone, OpensThePanelOnlyForABusStillRollingFasterThanThree) {
  struct Case {
    float kmh;
    bool opens;
  };
  const std::vector<Case> cases = {{0.0f, false}, {3.0f, false}, {3.2f, true}, {40.0f, true}};
  for (const Case& c : cases) {
    Zone().ActiveStation();
    handler->FuelStationPanel->SetActive(false);
    Vehicle()->engineRunning = true;
    Vehicle()->canControl = true;
    StayAt(c.kmh);
    EXPECT_EQ(PanelOpen(), c.opens) << c.kmh << " km/h";
    EXPECT_EQ(Zone().opened(), c.opens) << c.kmh << " km/h";
    EXPECT_FALSE(Shown("FuelStation/Icon")) << c.kmh << " km/h: the marker goes while the bus is at the pumps";
    if (c.opens) EXPECT_EQ(Body().velocity(), glm::vec3(0.0f)) << c.kmh << " km/h";
    RunFor(1.1);  // the engine button's animation
    EXPECT_EQ(Vehicle()->engineRunning, !c.opens) << c.kmh << " km/h: the station switches the engine off";
  }
}

TEST_F(PumpsZone, ABusThatRollsInSlowlyOpensThePanelOnceItMovesFasterInside) {
  StayAt(2.0f);
  StayAt(1.0f);
  EXPECT_FALSE(PanelOpen());
  StayAt(6.0f);
  EXPECT_TRUE(PanelOpen());
  handler->FuelStationPanel->SetActive(false);
  StayAt(8.0f);
  EXPECT_FALSE(PanelOpen()) << "opened once until the bus has left";
}

TEST_F(PumpsZone, ComingBackWithinTwoSecondsOfLeavingDoesNotReopenThePanel) {
  StayAt(10.0f);
  ASSERT_TRUE(PanelOpen());
  handler->FuelStationPanel->SetActive(false);
  Zone().OnTriggerExit(BusCollider());
  EXPECT_TRUE(Shown("FuelStation/Icon"));
  RunFor(1.9);
  StayAt(10.0f);
  EXPECT_FALSE(PanelOpen()) << "1.9 s after leaving";
  RunFor(0.2);
  StayAt(10.0f);
  EXPECT_TRUE(PanelOpen()) << "2.1 s after leaving";
}

TEST_F(PumpsZone, OtherCollidersAreIgnored) {
  engine::GameObject& car = te->world().CreateObject("Car");
  car.SetTag("Traffic");
  auto& collider = car.AddComponent<engine::BoxCollider>();
  Vehicle()->speed = 30.0f;
  Zone().OnTriggerStay(collider);
  Zone().OnTriggerExit(collider);
  EXPECT_FALSE(PanelOpen());
  EXPECT_TRUE(Shown("FuelStation/Icon"));
}
