#pragma once
// Recording stand-ins for the parts the bus talks to that other components implement: the
// passengers' requests and complaints, the steering-wheel menu, the tyre-change jack, drill and
// zone. Each only counts what it was asked.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/bus/CabinWheelMenu.h"
#include "game/bus/PassengerComplaints.h"
#include "game/bus/TireChangeDrill.h"
#include "game/bus/TireChangeJack.h"
#include "game/bus/TireChangeZone.h"

namespace bus_test {

class RecordingComplaints : public engine::Component, public game::PassengerComplaints {
 public:
  int requests = 0;
  int accidents = 0;
  void RandomRequirment() override { ++requests; }
  void Accident() override { ++accidents; }
};

class OneItemWheelMenu : public engine::Component, public game::CabinWheelMenu {
 public:
  engine::GameObject* doorItem = nullptr;
  void Active(game::wheeloption) override {}
  void Diactivate(game::wheeloption) override {}
  engine::GameObject* OptionItem(game::wheeloption option) override {
    return option == game::wheeloption::Door ? doorItem : nullptr;
  }
};

class RecordingJack : public game::TireChangeJack {
 public:
  int pumps = 0;
  bool lowering = false;
  bool goodWheelShown = false;
  void MoveJackHandle() override { ++pumps; }
  void LowerJack() override { lowering = true; }
  void ShowGoodWheel() override { goodWheelShown = true; }
};

class RecordingDrill : public game::TireChangeDrill {
 public:
  int starts = 0;
  void StartMovingScrew() override { ++starts; }
};

class RecordingZone : public engine::Component, public game::TireChangeZone {
 public:
  bool conesHidden = false;
  void HideCones() override { conesHidden = true; }
};

}  // namespace bus_test
