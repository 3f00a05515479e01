// The courtesy stop zone: the bus parked above the stop's pose, the stop's passengers in the
// boarding list, the stop counted once, the doors opened by themselves, and the zone gone.

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/Rigidbody.h"
#include "game/world/passengers/BusStopManager.h"
#include "game/world/passengers/CityBusStopPickUp.h"
#include "game/world/passengers/PassengerTestScene.h"

using game::CityBusStopPickUp;
using passenger_test::PassengerScene;
using passenger_test::WheelMenuProbe;

namespace {

// Drives a courtesy stop's zone by calling its trigger handler directly and checks everything one
// bus visit changes. The stop object has two branches, the parking pose and the zone under its own
// parent, so the zone can be removed while the pose stays. An entering player collider parks the
// bus, replaces the boarding list, counts the stop, shows the instruction and requests the doors.
// Probes for the level, the cabin and the wheel menu record those calls. The zone's removal
// becomes visible only after a further frame.
class BusStopCourtesyZone : public PassengerScene {
 protected:
  BusStopCourtesyZone() {
    menu = &world().CreateObject("WheelMenu").AddComponent<WheelMenuProbe>();
    body = &bus->gameObject().AddComponent<engine::Rigidbody>();
    engine::GameObject& stopObject = world().CreateObject("Stop");
    stop = &stopObject.AddComponent<game::BusStopManager>();
    for (int i = 0; i < 3; ++i) stop->passengers.emplace_back(&Walker("Waiting" + std::to_string(i)).gameObject());
    engine::GameObject& parking = world().CreateObject("Parking", &stopObject.transform());
    parking.transform().SetPosition({40, 0.5f, -12});
    parking.transform().SetEulerAngles({0, 75, 0});
    engine::GameObject& zoneParent = world().CreateObject("StopZone", &stopObject.transform());
    engine::GameObject& zoneObject = world().CreateObject("Zone", &zoneParent.transform());
    zoneObject.AddComponent<engine::BoxCollider>().isTrigger = true;
    zone = &zoneObject.AddComponent<CityBusStopPickUp>();
    // The zone gets its walkers from this stop and its parking pose from the next field; both must
    // be set before a collider enters.
    zone->busStopManager = stop;
    zone->resetPos = &parking;
    // A walker left over from an earlier stop, so the tests can tell a replaced boarding list from
    // one that was added to.
    handler->passenger.emplace_back(&Walker("FromTheLastStop"));
  }

  WheelMenuProbe* menu = nullptr;
  engine::Rigidbody* body = nullptr;
  game::BusStopManager* stop = nullptr;
  CityBusStopPickUp* zone = nullptr;
};

}  // namespace

TEST_F(BusStopCourtesyZone, TheBusEnteringParksTwoUnitsAboveThePoseBoardsTheStopAndOpensTheDoorsLater) {
  engine::Collider& busCollider = ColliderTagged("Player", "BusBody");
  zone->OnTriggerEnter(busCollider);

  // The pose is at height 0.5 and the bus is set two units above it, at 2.5, with x and z taken
  // over unchanged.
  EXPECT_EQ(bus->transform().position(), glm::vec3(40, 2.5f, -12));
  EXPECT_NEAR(engine::math::Angle(bus->transform().rotation(), engine::math::Euler({0, 75, 0})), 0.0f, 1e-3f);
  EXPECT_TRUE(body->isKinematic);
  EXPECT_FALSE(handler->GameplayPanel->activeSelf());
  EXPECT_TRUE(handler->InstructionPanel->activeSelf());
  EXPECT_EQ(handler->InstructionText->text, "PLEASE OPEN THE DOOR FOR PASSENGERS");
  // The menu must hold the door option and nothing else.
  EXPECT_EQ(menu->options, std::vector<game::wheeloption>{game::wheeloption::Door});
  EXPECT_EQ(levelProbe->stopsObtained, 1);
  // The order counts as well as the calls: the camera is switched before the doors are requested.
  EXPECT_EQ(cabin->calls, (std::vector<std::string>{"SwitchCam", "AutomaticDoor"}));
  ASSERT_EQ(handler->passenger.size(), 3u) << "the list holds this stop's walkers only";
  // The three walkers also keep the stop's own order, and the leftover one is gone.
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(handler->passenger[i]->gameObject().name(), "Waiting" + std::to_string(i));

  // The instruction stays up: it was shown without a close.
  te->RunSeconds(4.0, static_cast<float>(kFrame));
  EXPECT_TRUE(handler->InstructionPanel->activeSelf());
}

TEST_F(BusStopCourtesyZone, TheZoneAndItsParentAreGoneAfterUseSoTheStopCountsOnce) {
  // Both references are taken while the objects exist, so that they can be seen to turn false once
  // the zone and its parent are destroyed.
  engine::Ref<engine::GameObject> zoneObject = &zone->gameObject();
  engine::Ref<engine::GameObject> zoneParent = world().FindByPath("Stop/StopZone");
  engine::Collider& busBody = ColliderTagged("Player", "BusBody");
  engine::Collider& busWheel = ColliderTagged("Player", "BusWheel");
  // Two colliders of the bus reach the zone in the same physics step.
  zone->OnTriggerEnter(busBody);
  // No frame runs between the two entries, so the zone object has not been cleared away yet. The
  // second entry has to be ignored by the zone itself, or the stop would count twice and the doors
  // would be requested again.
  zone->OnTriggerEnter(busWheel);
  EXPECT_EQ(levelProbe->stopsObtained, 1);
  EXPECT_EQ(cabin->Count("AutomaticDoor"), 1);
  EXPECT_EQ(handler->passenger.size(), 3u);

  // One frame carries out the pending destruction; the parking pose, on the other branch, must
  // survive it.
  te.Frames(1);
  EXPECT_FALSE(zoneObject);
  EXPECT_FALSE(zoneParent);
  EXPECT_NE(world().FindByPath("Stop/Parking"), nullptr) << "the rest of the stop stays";
  EXPECT_EQ(levelProbe->stopsObtained, 1);
}

TEST_F(BusStopCourtesyZone, OnlyThePlayersBusServesTheStop) {
  // Each of these tags must be turned away without using up the zone, which has to remain for the
  // player's bus.
  for (const char* tag : {"Traffic", "Kid", "Untagged"}) zone->OnTriggerEnter(ColliderTagged(tag, tag));
  te.Frames(1);
  EXPECT_EQ(levelProbe->stopsObtained, 0);
  EXPECT_TRUE(cabin->calls.empty());
  // The single entry is the leftover walker from the fixture, so the boarding list was neither
  // cleared nor filled.
  EXPECT_EQ(handler->passenger.size(), 1u);
  EXPECT_EQ(bus->transform().position(), glm::vec3(0.0f));
  EXPECT_NE(world().FindByPath("Stop/StopZone/Zone"), nullptr);
}
