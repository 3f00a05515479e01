#pragma once
// A small gameplay scene built in code for the bus component and its neighbours: a level
// controller (kept from starting its level, so that only what a test does happens), the driving
// screen's brake pedal and gear button, and a bus with door leaves, seated figures and tyre props.
// The bus can be given a vehicle (with or without a body) when a test needs one. Tests make one
// per case, so a table starts each case afresh.

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameLibrary.h"
#include "game/bus/myController.h"
#include "game/level/GameHandler.h"
#include "packages/vehicle/GearButton.h"
#include "packages/vehicle/PedalButton.h"
#include "packages/vehicle/VehicleController.h"
#include "support/TestEngine.h"

namespace bus_test {

inline constexpr float kFrame = 1.0f / 60.0f;

struct BusWorld {
  BusWorld() {
    game::StartGame(*te);
    engine::World& world = te->world();
    engine::GameObject& level = world.CreateObject("Level");
    handler = &level.AddComponent<game::GameHandler>();
    handler->SetEnabled(false);  // no level start-up; its operations still work
    game::GameHandler::Instance = handler;
    handler->BreakBtn = &world.CreateObject("BreakBtn").AddComponent<vehicle::PedalButton>();
    handler->BreakBtn->BreakBtn = true;
    engine::GameObject& gear = world.CreateObject("Gear");
    gearButton = &gear.AddComponent<vehicle::GearButton>();
    handler->Gear = &gear;
    handler->PassengerListPanel = Hidden("PassengerListPanel");
    handler->InstructionPanel = Hidden("InstructionPanel");
    handler->InstructionText = &world.CreateObject("InstructionText").AddComponent<engine::Text>();

    // Built inactive and shown at the end, as a scene load wires the fields before anything wakes.
    bus = &world.CreateObject("Bus");
    bus->SetActive(false);
    controller = &bus->AddComponent<game::myController>();
    frontDoor = &world.CreateObject("FrontDoor", &bus->transform());
    middleDoor = &world.CreateObject("MiddleDoor", &bus->transform());
    controller->FrontDoorAnim = &frontDoor->AddComponent<engine::Animator>();
    controller->DoorAnim = &middleDoor->AddComponent<engine::Animator>();
    bus->SetActive(true);
    handler->currentBus = bus;
    handler->currentBusController = controller;
  }
  ~BusWorld() {
    game::GameHandler::Instance = nullptr;
    game::StopGame(*te);
  }
  BusWorld(const BusWorld&) = delete;
  BusWorld& operator=(const BusWorld&) = delete;

  // A hidden object of the scene.
  engine::GameObject* Hidden(const std::string& name) {
    engine::GameObject& object = te->world().CreateObject(name);
    object.SetActive(false);
    return &object;
  }
  // Gives the bus a vehicle that keeps the speed it is given (it has no wheels); with a body that
  // floats (no gravity), so its velocity stays what a test sets.
  vehicle::VehicleController& GiveVehicle(bool withBody = true) {
    if (withBody) {
      body = &bus->AddComponent<engine::Rigidbody>();
      body->useGravity = false;
    }
    vehicle = &bus->AddComponent<vehicle::VehicleController>();
    return *vehicle;
  }
  void Frames(int count) { te.Frames(count); }
  void RunFor(double seconds) { te->RunSeconds(seconds, kFrame); }

  testing_support::TestEngine te;
  game::GameHandler* handler = nullptr;
  vehicle::GearButton* gearButton = nullptr;
  engine::GameObject* bus = nullptr;
  engine::GameObject* frontDoor = nullptr;
  engine::GameObject* middleDoor = nullptr;
  game::myController* controller = nullptr;
  engine::Rigidbody* body = nullptr;
  vehicle::VehicleController* vehicle = nullptr;
};

}  // namespace bus_test
