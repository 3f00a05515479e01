// The bus's cabin switches, its seat count and what happens when everyone is seated, and its share
// of the tyre change.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/bus/BusTestDoubles.h"
#include "game/bus/BusTestScene.h"
#include "game/world/passengers/PassengerAI.h"
#include "packages/vehicle/VehicleCamera.h"

using bus_test::BusWorld;

namespace {

// A stop where `boarding` passengers board through the front door of a bus with three seated
// figures (hidden), the second slot left empty when `gap` is set.
struct BoardingBus : BusWorld {
  // `boarding` fills the handler's passenger list, the number at which everyone counts as seated:
  // with 2, the second ActivePassenger() call completes the stop. `gap` puts a null in slot 1 of
  // the controller's list.
  explicit BoardingBus(int boarding, bool gap = false) {
    complaints = &handler->gameObject().AddComponent<bus_test::RecordingComplaints>();
    menu = &te->world().CreateObject("WheelMenu").AddComponent<bus_test::OneItemWheelMenu>();
    menu->doorItem = &te->world().CreateObject("DoorItem");
    // The icon is parented before the hint, so the hint becomes the door item's second child, the
    // same place the hint has under the icons in the wheel menu's own test.
    te->world().CreateObject("Icon", &menu->doorItem->transform());
    closeHint = Hidden("CloseHint");
    closeHint->transform().SetParent(&menu->doorItem->transform());
    for (int i = 0; i < 3; ++i) {
      engine::GameObject* figure = Hidden("Figure" + std::to_string(i));
      // All three figures are kept here even when the controller gets a null for one, so a case
      // can still check that the left-out figure stays hidden.
      figures.push_back(figure);
      controller->SittingPassengers.push_back(gap && i == 1 ? nullptr : figure);
    }
    for (int i = 0; i < boarding; ++i)
      handler->passenger.push_back(&te->world().CreateObject("Walker").AddComponent<game::PassengerAI>());
  }
  // Reads the object's own flag only; a hidden parent would not show here.
  bool Shown(const engine::GameObject* object) const { return object->activeSelf(); }
  std::string Instruction() const { return handler->InstructionText->text; }

  bus_test::RecordingComplaints* complaints = nullptr;
  bus_test::OneItemWheelMenu* menu = nullptr;
  engine::GameObject* closeHint = nullptr;
  std::vector<engine::GameObject*> figures;
};

// A bus parked for the tyre change, with its props, the level's tyre buttons and panels, the
// jack, drill and zone, and the driving camera hidden behind the wheel camera.
struct TyreChangeBus : BusWorld {
  // Everything starts in the state opposite to the one AllDone() must leave: what it shows begins
  // hidden, what it hides begins shown, and the body begins constrained. A check at the end
  // therefore cannot pass on a leftover value.
  TyreChangeBus() {
    GiveVehicle();
    body->constraints = engine::RigidbodyConstraints::FreezePositionX;
    // Loops over the addresses of the two controller fields so that each gets its own tyre. The
    // animators start disabled, so an enabled one means that its clip was started.
    for (auto* prop : {&controller->FlatTire, &controller->ExtraTire}) {
      engine::GameObject& object = te->world().CreateObject("Tyre", &bus->transform());
      object.AddComponent<engine::Animator>().SetEnabled(false);
      *prop = &object;
    }
    controller->FlatTireCam = &te->world().CreateObject("FlatTireCam");
    engine::GameObject& jackObject = te->world().CreateObject("Jack");
    jack = &jackObject.AddComponent<bus_test::RecordingJack>();
    controller->jackController = jack;
    engine::GameObject& drillObject = te->world().CreateObject("Drill");
    drill = &drillObject.AddComponent<bus_test::RecordingDrill>();
    controller->screwMachine = drill;
    zone = &te->world().CreateObject("TireFlatArea").AddComponent<bus_test::RecordingZone>();
    handler->ChangeTireBtn = Hidden("ChangeTireBtn");
    handler->JackBtn = Hidden("JackBtn");
    handler->ObjectivePanel = Hidden("ObjectivePanel");
    handler->ObjectiveTxt = &te->world().CreateObject("ObjectiveTxt").AddComponent<engine::Text>();
    handler->GameplayPanel = Hidden("GameplayPanel");
    handler->WheelInput = Hidden("WheelInput");
    // Created visible, unlike the panels above, because the end of the tyre change has to hide it.
    handler->ChangeTireUi = &te->world().CreateObject("ChangeTireUi");
    camera = Hidden("VehicleCamera");
    camera->AddComponent<vehicle::VehicleCamera>();
  }
  bool Animating(const engine::Ref<engine::GameObject>& prop) const {
    return prop->GetComponent<engine::Animator>()->enabled();
  }

  bus_test::RecordingJack* jack = nullptr;
  bus_test::RecordingDrill* drill = nullptr;
  bus_test::RecordingZone* zone = nullptr;
  engine::GameObject* camera = nullptr;
};

}  // namespace

// Each row sets the equipment flag, sends its presses in order and then compares both the function
// and the flag. The flag matters for meals, where serving uses it up.
TEST(myControllerCabinSwitch, TogglesOnlyTheFunctionsTheBusHasAndServesAMealOnce) {
  struct Case {
    const char* name;
    bool equipped;
    std::vector<std::string> presses;
    bool on;          // the function's state after the presses
    bool stillHasIt;  // the equipment flag after the presses
  };
  // For "a second meal right after", the first press sets meal and clears haveMeal; the second
  // finds no equipment and changes nothing, so the meal stays on. The AC keeps its equipment, so
  // its second press switches it off.
  const std::vector<Case> cases = {
      {"AC on a bus with it", true, {"AC"}, true, true},
      {"AC twice", true, {"AC", "AC"}, false, true},
      {"AC on a bus without it", false, {"AC"}, false, false},
      {"Wifi", true, {"Wifi"}, true, true},
      {"Wifi on a bus without it", false, {"Wifi", "Wifi", "Wifi"}, false, false},
      {"a meal", true, {"Meal"}, true, false},
      {"a second meal right after", true, {"Meal", "Meal"}, true, false},
      {"a meal on a bus without it", false, {"Meal"}, false, false},
      {"names it ignores", true, {"Radio", "Screens", "Shades", "ac", ""}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BusWorld s;
    game::myController& bus = *s.controller;
    // The first press picks the pair of flags to watch. Rows that begin with neither "Wifi" nor
    // "Meal" fall through to the AC, so the ignored names, lower-case "ac" among them, are checked
    // against an AC that is fitted and must stay off.
    const bool isWifi = c.presses[0] == "Wifi";
    const bool isMeal = c.presses[0] == "Meal";
    // These must be references: the assignment below equips the bus itself, and the checks read
    // what Switch() left there.
    bool& has = isWifi ? bus.haveWifi : isMeal ? bus.haveMeal : bus.haveAc;
    bool& on = isWifi ? bus.wifi : isMeal ? bus.meal : bus.ac;
    has = c.equipped;
    for (const std::string& press : c.presses) bus.Switch(press);
    EXPECT_EQ(on, c.on);
    EXPECT_EQ(has, c.stillHasIt);
    // Checked for every row, because no name in the table may switch these three on.
    EXPECT_FALSE(bus.radio || bus.screen || bus.shade);
  }
}

TEST(myControllerCabinSwitch, AMealSwitchedOffWhileStillServedTurnsOff) {
  BusWorld s;
  s.controller->haveMeal = true;
  s.controller->meal = true;  // served by the scene's own start, the equipment still there
  // With the meal on and the equipment still there, the press goes the other way and switches it
  // off. Only serving a meal uses up haveMeal, so it stays true here.
  s.controller->Switch("Meal");
  EXPECT_FALSE(s.controller->meal);
  EXPECT_TRUE(s.controller->haveMeal);
}

TEST(myControllerSeats, EachSeatingShowsTheFiguresUpToAnEmptySlotAndTheCountGoesOn) {
  BoardingBus s(2, /*gap=*/true);
  // Figure 0 is shown, then the null in slot 1 ends the pass, so figure 2 stays hidden although
  // its slot is filled. The passenger is counted all the same, which is why the next call reaches
  // two of two.
  s.controller->ActivePassenger();
  EXPECT_TRUE(s.Shown(s.figures[0]));
  EXPECT_FALSE(s.Shown(s.figures[1]));
  EXPECT_FALSE(s.Shown(s.figures[2]));  // after the empty slot
  EXPECT_FALSE(s.Shown(s.handler->PassengerListPanel.Get()));
  s.controller->ActivePassenger();  // the second of two: everyone is seated
  EXPECT_TRUE(s.Shown(s.handler->PassengerListPanel.Get()));
}

TEST(myControllerSeats, WhenAllAreSeatedTheDoorHintShowsRequestsStartAndTheMapMessageFollows) {
  BoardingBus s(2);
  s.controller->ActivePassenger();
  // One of two is seated, so neither the hint nor the requests may have started yet.
  EXPECT_FALSE(s.Shown(s.closeHint));
  EXPECT_EQ(s.complaints->requests, 0);
  s.controller->ActivePassenger();
  EXPECT_TRUE(s.Shown(s.closeHint));
  EXPECT_EQ(s.complaints->requests, 1);
  EXPECT_TRUE(s.Shown(s.handler->PassengerListPanel.Get()));
  // The message is due 4 s after the last seating: not there at 3.9 s, there at 4.1 s.
  s.RunFor(3.9);
  EXPECT_FALSE(s.Shown(s.handler->InstructionPanel.Get()));
  s.RunFor(0.2);
  EXPECT_TRUE(s.Shown(s.handler->InstructionPanel.Get()));
  EXPECT_EQ(s.Instruction(), "PLEASE FOLLOW THE GREEN PATH ON MAP");
  // This ends 7.2 s after the seating, so the panel stayed open for 3.3 s at most.
  s.RunFor(3.1);
  EXPECT_FALSE(s.Shown(s.handler->InstructionPanel.Get()));  // it closes by itself
}

// Both levels seat four passengers in all, two at each stop. The courtesy count starts again after
// the first stop and reaches two a second time, giving two requests. The career count runs on to
// four and completes only once, giving one.
TEST(myControllerSeats, CourtesyStopsCountFromZeroAgainOtherLevelsOnlyOnce) {
  struct Case {
    const char* name;
    bool courtesy;
    int requests;  // after two stops of two passengers each
  };
  for (const Case& c : std::vector<Case>{{"courtesy level", true, 2}, {"career level", false, 1}}) {
    SCOPED_TRACE(c.name);
    BoardingBus s(2);
    s.handler->CourtesyMode = c.courtesy;
    // The doors are opened again for each stop because the courtesy level has closed them by then;
    // otherwise the second stop would pass on the value left by the first.
    for (int stop = 0; stop < 2; ++stop) {
      s.handler->doorOpen = true;  // the passengers board through open doors
      s.controller->ActivePassenger();
      s.controller->ActivePassenger();
      // Long enough to outlast the 5 s after which the courtesy doors close.
      s.RunFor(6.0);
      // In courtesy levels the doors close by themselves 5 s later instead of the list showing.
      EXPECT_EQ(s.handler->doorOpen, !c.courtesy);
      EXPECT_EQ(s.Shown(s.handler->PassengerListPanel.Get()), !c.courtesy);
    }
    EXPECT_EQ(s.complaints->requests, c.requests);
  }
}

TEST(myControllerSeats, TheMissionsFinalAreaShowsNoPassengerList) {
  // With a single boarding passenger, one call already seats everyone. The requests still start in
  // the final area; only the list is held back.
  BoardingBus s(1);
  s.handler->missionPassCutSceneArea = true;
  s.controller->ActivePassenger();
  EXPECT_EQ(s.complaints->requests, 1);
  EXPECT_FALSE(s.Shown(s.handler->PassengerListPanel.Get()));
}

TEST(myControllerTyreChange, TheTyreClipsPlayOnTheirButtonsAndTheirEndsMoveTheChainOn) {
  TyreChangeBus s;
  // The fixture hides this button, so it is shown first to prove that starting the clip takes it
  // away.
  s.handler->ChangeTireBtn->SetActive(true);
  s.controller->ChangeFlatTire();
  EXPECT_TRUE(s.Animating(s.controller->FlatTire));
  EXPECT_FALSE(s.Animating(s.controller->ExtraTire));
  EXPECT_FALSE(s.handler->ChangeTireBtn->activeSelf());
  // The case calls the end of each clip itself, so the chain advances without waiting for an
  // animation.
  s.controller->FlatTireDone();
  EXPECT_TRUE(s.handler->flatTireChanged);
  // The same button serves both steps: it comes back once the flat tyre is off and goes again when
  // the spare is placed. The jack button appears only after the spare's clip has ended.
  EXPECT_TRUE(s.handler->ChangeTireBtn->activeSelf());
  s.controller->PlaceStupinyTire();
  EXPECT_TRUE(s.Animating(s.controller->ExtraTire));
  EXPECT_FALSE(s.handler->ChangeTireBtn->activeSelf());
  EXPECT_FALSE(s.handler->JackBtn->activeSelf());
  s.controller->StupinyTireDone();
  EXPECT_TRUE(s.handler->flatTireChanged);
  EXPECT_TRUE(s.handler->JackBtn->activeSelf());
}

TEST(myControllerTyreChange, AllDoneGivesTheBusBackTwoSecondsLater) {
  TyreChangeBus s;
  s.controller->AllDone();
  // At 1.9 s nothing has been handed back yet; by 2.1 s everything has, which places the delay at
  // about two seconds.
  s.RunFor(1.9);
  EXPECT_TRUE(s.jack->gameObject().activeSelf());
  EXPECT_FALSE(s.vehicle->engineRunning);
  s.RunFor(0.2);
  EXPECT_FALSE(s.jack->gameObject().activeSelf());
  EXPECT_FALSE(s.drill->gameObject().activeSelf());
  EXPECT_TRUE(s.vehicle->engineRunning);
  EXPECT_TRUE(s.handler->ObjectivePanel->activeSelf());
  EXPECT_EQ(s.handler->ObjectiveTxt->text, "TIRE HAS BEEN CHANGED NOW YOU CAN MOVE AHEAD");
  // The fixture froze one axis, so None shows that the body was released.
  EXPECT_EQ(s.body->constraints, engine::RigidbodyConstraints::None);
  EXPECT_FALSE(s.controller->FlatTire->activeSelf());
  EXPECT_FALSE(s.controller->FlatTireCam->activeSelf());
  EXPECT_FALSE(s.controller->ExtraTire->activeSelf());
  EXPECT_TRUE(s.handler->GameplayPanel->activeSelf());
  EXPECT_TRUE(s.handler->WheelInput->activeSelf());
  EXPECT_FALSE(s.handler->ChangeTireUi->activeSelf());
  // The zone and the jack are recording doubles, so these two flags show that the calls reached
  // them, not that any cone or wheel changed on screen.
  EXPECT_TRUE(s.zone->conesHidden);
  EXPECT_TRUE(s.jack->goodWheelShown);
  EXPECT_TRUE(s.camera->activeSelf());
}
