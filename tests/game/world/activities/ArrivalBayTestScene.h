#pragma once
// A career arrival bay in the small passenger level: the bay's trigger with its CarrerModeActivity
// and ArrivalUnloading, the station's stop with its marker, the dock pose and the station door.
// The bus is the player's (tag "Player", with a body and a collider) and has a walk-in route and
// an exit route, so passengers can board at the departure through the level controller's own doors
// and leave again at the bay.

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/world/activities/ArrivalUnloading.h"
#include "game/world/activities/CarrerModeActivity.h"
#include "game/world/passengers/BusStopManager.h"
#include "game/world/passengers/PassengerTestScene.h"

namespace activity_test {

class ArrivalBayScene : public passenger_test::PassengerScene {
 protected:
  // Without `cabinProbe` the level controller's own doors and cameras answer the bay.
  explicit ArrivalBayScene(bool cabinProbe) : PassengerScene(cabinProbe) {
    engine::World& w = world();
    menu = &w.CreateObject("WheelMenu").AddComponent<passenger_test::WheelMenuProbe>();
    engine::GameObject& passPanel = Panel("LevelPassPanel");
    passPanel.SetActive(false);
    handler->LevelPassPanel = &passPanel;

    engine::GameObject& busObject = bus->gameObject();
    busObject.SetTag("Player");
    body = &busObject.AddComponent<engine::Rigidbody>();
    body->useGravity = false;
    busCollider = &busObject.AddComponent<engine::BoxCollider>();
    // Walk-in through the front door to the back seats; the way out is the same aisle, walked
    // from its last point (the seats) to its first (the door step).
    bus->PassengerRoute = Route({{4, 0, 1}, {1.5f, 0, 1}, {0.5f, 0, 1}, {0.5f, 0, -2}}, "In");
    bus->PassengerRouteExit = Route({{1.5f, 0, 1}, {0.5f, 0, 1}, {0.5f, 0, -2}}, "Out");

    // Away from the bus, so that only the test drives it in.
    engine::GameObject& bayObject = w.CreateObject("ArrivalBay");
    bayObject.transform().SetPosition({200, 0, 200});
    bayObject.AddComponent<engine::BoxCollider>().isTrigger = true;
    bay = &bayObject.AddComponent<game::CarrerModeActivity>();
    engine::GameObject& stopObject = w.CreateObject("Stop", &bayObject.transform());
    stop = &stopObject.AddComponent<game::BusStopManager>();
    marker = &w.CreateObject("Marker", &stopObject.transform());
    stop->particle = marker;
    // Where the bus stands already: the unloading walks the same routes it boarded by.
    dockPose = &w.CreateObject("DockPose", &bayObject.transform());
    dockPose->transform().SetPosition(glm::vec3(0.0f));
    exitPoint = &Point("ExitPoint", {6, 0, 1});
    bay->BusStation = &stopObject;
    bay->resetPos = dockPose;
    unloading = &bayObject.AddComponent<game::ArrivalUnloading>();
    unloading->ExitPoint = exitPoint;
  }

  // Walkers waiting at the departure, in the level's front-door boarding list.
  std::vector<game::PassengerAI*> WaitingPassengers(int count) {
    std::vector<game::PassengerAI*> walkers;
    for (int i = 0; i < count; ++i) {
      game::PassengerAI& walker = Walker("Rider" + std::to_string(i), {6.0f + static_cast<float>(i), 0, 3});
      handler->passenger.emplace_back(&walker);
      walkers.push_back(&walker);
    }
    return walkers;
  }
  // The departure: the doors open, everyone in the boarding list walks in and sits, the doors close.
  void BoardAtDeparture(const std::vector<game::PassengerAI*>& walkers) {
    te.Frames(1);
    handler->Door();
    ASSERT_TRUE(handler->doorOpen);
    ASSERT_TRUE(RunUntil(
        [&] {
          for (auto* walker : walkers)
            if (walker->gameObject().activeSelf()) return false;
          return true;
        },
        30.0))
        << "everyone seated at the departure";
    handler->Door();
    ASSERT_FALSE(handler->doorOpen);
  }
  void DriveIntoBay() { bay->OnTriggerEnter(*busCollider); }

  passenger_test::WheelMenuProbe* menu = nullptr;
  engine::Rigidbody* body = nullptr;
  engine::BoxCollider* busCollider = nullptr;
  game::CarrerModeActivity* bay = nullptr;
  game::BusStopManager* stop = nullptr;
  game::ArrivalUnloading* unloading = nullptr;
  engine::GameObject* marker = nullptr;
  engine::GameObject* dockPose = nullptr;
  engine::GameObject* exitPoint = nullptr;
};

}  // namespace activity_test
