#pragma once
// The gameplay level past its start-up (engine off, loading panel gone) with the driving screen's
// cabin controls made in code and wired into the level controller: the engine buttons, indicator
// and cruise-control buttons, the pedals with their game rules, the control-type buttons, the
// driving camera, a steering-wheel menu that records what it is told, and the bus's lamps,
// cameras and walk routes.

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/bus/BusPedal.h"
#include "game/bus/CabinWheelMenu.h"
#include "game/bus/myController.h"
#include "game/level/LevelTestScene.h"
#include "game/world/passengers/PassengerAI.h"
#include "packages/vehicle/PedalButton.h"
#include "packages/vehicle/VehicleCamera.h"

namespace cabin_test {

// The steering-wheel menu as the cabin sees it: keeps the door entry (its second child is the
// hint) and records the lamp changes.
class RecordingWheelMenu : public engine::Component, public game::CabinWheelMenu {
 public:
  engine::Ref<engine::GameObject> doorItem;
  std::vector<std::string> lamps;  // "Active 6", "Diactivate 6", ...

  void Active(game::wheeloption option) override { lamps.push_back("Active " + Number(option)); }
  void Diactivate(game::wheeloption option) override { lamps.push_back("Diactivate " + Number(option)); }
  engine::GameObject* OptionItem(game::wheeloption option) override {
    return option == game::wheeloption::Door ? doorItem.Get() : nullptr;
  }

 private:
  static std::string Number(game::wheeloption option) { return std::to_string(static_cast<int>(option)); }
};

class CabinScene : public level_test::LevelScene {
 protected:
  void SetUp() override {
    LevelScene::SetUp();
    StartLevel();
    // Past the start-up: it turns the engine off at 1.7 s and hides the loading panel at 2.2 s.
    RunUntil(2.3);
    BuildCabin();
  }

  engine::GameObject& Make(const std::string& name, engine::GameObject* parent = nullptr) {
    return te->world().CreateObject(name, parent ? &parent->transform() : nullptr);
  }
  engine::Image& MakeImage(const std::string& name, engine::GameObject* parent) {
    return Make(name, parent).AddComponent<engine::Image>();
  }
  // An engine button: the three parts (image, fill image, label) under child `holder`.
  engine::GameObject& MakeEngineButton(const std::string& name, int holder) {
    engine::GameObject& button = Make(name, Panel());
    for (int i = 0; i < holder; ++i) Make("Spacer" + std::to_string(i), &button);
    engine::GameObject& parts = Make("Parts", &button);
    MakeImage("Image", &parts);
    MakeImage("Fill", &parts).type = engine::ImageType::Filled;
    Make("Label", &parts).AddComponent<engine::Text>().text = "Start";
    return button;
  }
  engine::GameObject* Panel() { return At("Canvas/GameplayPanel"); }

  void BuildCabin() {
    game::GameHandler& h = Handler();
    h.EngineBtn = MakeEngineButton("EngineBtn", 0);
    h.EngineBtn2 = MakeEngineButton("EngineBtn2", 1);
    h.LeftIndicatorUi = MakeImage("LeftIndicatorUi", Panel());
    h.RightIndicatorUi = MakeImage("RightIndicatorUi", Panel());
    h.CLusterControl = Make("CLusterControl", Panel());
    h.ClusterControlGreenIcon = Make("ClusterControlGreenIcon", Panel());
    h.ClusterControlGreenIcon->SetActive(false);
    engine::GameObject& speedText = Make("CruiseSpeed", Panel());
    h.CLustrolCOntrolSpeedText = speedText.AddComponent<engine::Text>();
    speedText.SetActive(false);
    for (const char* name : {"Plus", "Minus"}) {
      h.ClusterControlBtns.push_back(Make(name, Panel()));
      h.ClusterControlBtns.back()->SetActive(false);
    }
    h.GasBtn = MakePedal("GasBtn", true);
    h.BreakBtn = MakePedal("BreakBtn", false);
    h.ButtonControlImg = MakeImage("ButtonControlImg", Panel());
    h.SteerControlImg = MakeImage("SteerControlImg", Panel());
    h.TiltControlImg = MakeImage("TiltControlImg", Panel());
    h.ArrowControlGp = Make("ArrowControlGp", Panel());
    h.SteerControlGp = Make("SteerControlGp", Panel());
    h.TiltControlGp = Make("TiltControlGp", Panel());
    h.PassengerListPanel = Make("PassengerListPanel", At("Canvas"));
    drivingCamera = &Make("DrivingCamera");
    drivingCamera->AddComponent<engine::Camera>();
    drivingCamera->AddComponent<vehicle::VehicleCamera>();
    BuildWheelMenu();
    BuildBus();
  }

  vehicle::PedalButton* MakePedal(const std::string& name, bool accelerator) {
    engine::GameObject& object = Make(name, Panel());
    auto& pedal = object.AddComponent<vehicle::PedalButton>();
    pedal.GasBtn = accelerator;
    pedal.BreakBtn = !accelerator;
    object.AddComponent<game::BusPedal>();
    return &pedal;
  }

  void BuildWheelMenu() {
    engine::GameObject& menuObject = Make("WheelMenu", At("Canvas"));
    menu = &menuObject.AddComponent<RecordingWheelMenu>();
    engine::GameObject& item = Make("DoorItem", &menuObject);
    Make("Icon", &item);
    doorHint = &Make("Hint", &item);
    menu->doorItem = item;
  }

  void BuildBus() {
    bus = Handler().currentBusController.Get();
    ASSERT_NE(bus, nullptr);
    engine::GameObject& body = bus->gameObject();
    for (auto* lamp : {&bus->LeftIndicator, &bus->RightIndicator, &bus->BrakeLights, &bus->PassengerCam,
                       &bus->ArrowCanvas, &bus->PassengerDropCutScene}) {
      *lamp = Make("Part", &body);
      (*lamp)->SetActive(false);
    }
    bus->Driver = Make("Driver", &body);
    // Walk routes well away from the waiting passengers, so nobody arrives during a test.
    for (int i = 0; i < 3; ++i) bus->PassengerRoute.push_back(Make("FrontRoute" + std::to_string(i)));
    for (int i = 0; i < 2; ++i) bus->PassengerRouteMidDoor.push_back(Make("MidRoute" + std::to_string(i)));
    for (auto& point : bus->PassengerRoute) point->transform().SetPosition({0.0f, 0.0f, 40.0f});
    for (auto& point : bus->PassengerRouteMidDoor) point->transform().SetPosition({0.0f, 0.0f, 40.0f});
  }

  // A passenger waiting at the stop, far from the bus.
  game::PassengerAI& MakePassenger(const std::string& name) {
    engine::GameObject& object = Make(name);
    object.transform().SetPosition({0.0f, 0.0f, -40.0f});
    return object.AddComponent<game::PassengerAI>();
  }

  // The engine running or not, as the engine button leaves it.
  void SetEngine(bool running) {
    Vehicle()->engineRunning = running;
    Vehicle()->canControl = running;
  }
  double Now() { return te->time().time(); }

  game::myController* bus = nullptr;
  RecordingWheelMenu* menu = nullptr;
  engine::GameObject* doorHint = nullptr;
  engine::GameObject* drivingCamera = nullptr;
};

}  // namespace cabin_test
