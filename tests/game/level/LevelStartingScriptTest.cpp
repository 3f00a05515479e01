// The level settings: applied 1.5 s after the level object starts and not before, each setting on
// its own, the cutscene start that keeps the driving screen away, the switches left off, and the
// vehicle the player drives taken over as the controller's bus.

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/level/LevelStartScene.h"
#include "game/level/LevelStartingScript.h"
#include "game/world/passengers/PassengerAI.h"

using game::LevelStartingScript;
using game::PassengerAI;

namespace {

// Runs the level settings script on a started level and checks what it changes on the controller,
// the bus and the scene. BuildLevel first puts everything in the state opposite to the one a
// setting brings, so that a change can be seen. MakeScript then adds the script with its settings
// filled in, and a test may still alter them before the next frame, when the script starts. After
// that the tests run the clock past the 1.5 s wait and read the shared controller and bus again.
class LevelSettings : public level_start_test::LevelStartScene {
 protected:
  void SetUp() override {
    LevelStartScene::SetUp();
    // The level has to be running before BuildLevel, which works on the controller's current bus,
    // and that bus is there only after the start-up.
    StartLevel();
    BuildLevel();
  }

  void BuildLevel() {
    game::GameHandler& h = Handler();
    game::myController& bus = Bus();
    // Effects and seats start hidden, so that finding them active later proves the script switched
    // them on.
    bus.SnowEffect = &Make("SnowEffect", &bus.gameObject(), false);
    engine::GameObject& body = Make("Body", &bus.gameObject());
    auto& renderer = body.AddComponent<engine::MeshRenderer>();
    // Both values differ from what the dirt setting leaves behind: dirt goes from 0 to 0.5 and
    // shine from 1 to 0.
    renderer.material().SetFloat("_DirtAmount", 0.0f);
    renderer.material().SetFloat("_Shine", 1.0f);
    bus.busBody = &renderer;
    for (const char* name : {"Seated0", "Seated1"})
      bus.SittingPassengers.emplace_back(&Make(name, &bus.gameObject(), false));
    // The script is given no reference to this object, so the traffic setting has to reach it
    // another way.
    traffic = &Make("TrafficHolder");
    camera = &Make("VehicleCamera", nullptr, false);
    cutScene = &Make("StartCutScene", nullptr, false);
    startPoint = &Make("StartPoint");
    startPoint->transform().SetPosition({30.0f, 0.05f, -20.0f});
    // The quarter turn makes the heading count too: a bus that is moved but not turned fails
    // AtStartPoint.
    startPoint->transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    levelCrane = &Make("LevelCrane");
    earlier = &Walker("FromTheMenu");
    // A passenger already in the list shows whether the script appends to it or replaces it.
    h.passenger.emplace_back(earlier);
    // The driving screen as a cutscene level would have it before its start.
    h.GameplayPanel->SetActive(false);
    h.WheelInput->SetActive(false);
    // The door hand starts on because the driving screen requires it off, the reverse of the
    // panels above.
    h.DoorHand->SetActive(true);
    // Cleared so that a later match can only come from the script's objective.
    h.ObjectiveTxt->text = "";
  }

  PassengerAI& Walker(const std::string& name) { return Make(name).AddComponent<PassengerAI>(); }

  // The level object with every setting turned on; it starts in the next frame.
  LevelStartingScript& MakeScript() {
    engine::GameObject& level = Make("Level");
    // The returned reference stays open to changes until the next frame. Fields altered after the
    // script has started may come too late to count.
    LevelStartingScript& s = level.AddComponent<LevelStartingScript>();
    s.LevelStartPoint = startPoint;
    s.startCutScene = cutScene;
    front = {&Walker("Front0"), &Walker("Front1")};
    middle = &Walker("Middle0");
    // The middle object carries no PassengerAI. The expected list holds just the two walkers
    // around it, so such an entry has to be passed over without ending the loop.
    s.frontDoorPassenger = {&front[0]->gameObject(), &Make("NotAWalker"), &front[1]->gameObject()};
    s.MidDoorPassenger = {&middle->gameObject()};
    s.havePassengers = true;
    s.VehicleCamera = camera;
    s.haveTraffic = false;
    s.LevelObjective = "DRIVE THE PASSENGERS TO THE HOTEL";
    s.fuelAmount = 37.5f;
    s.haveDirt = true;
    s.haveSnow = true;
    s.haveCrane = true;
    s.Crane = levelCrane;
    s.haveSittingPassenger = true;
    return s;
  }
  // Every switch off (traffic kept), fuel and objective still given.
  LevelStartingScript& MakePlainScript() {
    // Starts from the full script and turns the switches off while leaving the references set. The
    // crane and the passengers are still named, so only the switches can keep them out.
    LevelStartingScript& s = MakeScript();
    s.havePassengers = false;
    s.haveTraffic = true;
    s.haveDirt = false;
    // This switch works in reverse: true keeps the extra buttons hidden, while MakeScript leaves
    // it at its default and the buttons come on.
    s.disableAllExtraBtn = true;
    s.haveSnow = false;
    s.haveCrane = false;
    s.haveSittingPassenger = false;
    return s;
  }

  // An empty reference counts as not active, so callers need no null check of their own.
  bool Active(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
  float BodyFloat(const char* name) { return Bus().busBody->material().GetFloat(name); }
  // Where the start point puts the bus on the road (the body then settles onto the ground).
  bool AtStartPoint(engine::GameObject& bus) {
    // Height is dropped before measuring because the body settles after it is placed. An offset of
    // (0.03, -0.4, 0.02) becomes (0.03, 0, 0.02), about 0.036 long, and passes the 0.05 limit.
    glm::vec3 offset = bus.transform().position() - startPoint->transform().position();
    offset.y = 0.0f;
    return glm::length(offset) < 0.05f &&
           engine::math::Angle(bus.transform().rotation(), startPoint->transform().rotation()) < 0.5f;
  }
  // True only when all five parts agree, the door hand being the one that must be off. BuildLevel
  // leaves the camera off, so this is false until the script acts.
  bool DrivingScreenShown() {
    game::GameHandler& h = Handler();
    return camera->activeSelf() && Active(h.GameplayPanel) && Active(h.WheelInput) && !Active(h.DoorHand) &&
           Active(h.ObjectivePanel);
  }

  // These pointers are borrowed: the objects belong to the scene's world, and the fixture never
  // deletes them.
  engine::GameObject* traffic = nullptr;
  engine::GameObject* camera = nullptr;
  engine::GameObject* cutScene = nullptr;
  engine::GameObject* startPoint = nullptr;
  engine::GameObject* levelCrane = nullptr;
  PassengerAI* earlier = nullptr;
  std::vector<PassengerAI*> front;
  PassengerAI* middle = nullptr;
};

using Walkers = std::vector<engine::Ref<PassengerAI>>;

}  // namespace

TEST_F(LevelSettings, EverySettingWaitsOneAndAHalfSecondsAfterTheLevelStartsAndThenApplies) {
  MakeScript();
  struct Setting {
    const char* name;
    // The checks capture the locals below by reference and are run twice, so they read the state
    // at the time of the call.
    std::function<bool()> applied;
  };
  game::GameHandler& h = Handler();
  game::myController& bus = Bus();
  const std::vector<Setting> settings = {
      {"fuel", [&] { return std::abs(Vehicle()->fuelTank - 37.5f) < 0.01f; }},
      {"traffic switched off", [&] { return !traffic->activeSelf(); }},
      {"snow on the bus", [&] { return bus.SnowEffect->activeSelf(); }},
      {"extra buttons", [&] { return Active(h.OffBtns[0]) && Active(h.OffBtns[1]); }},
      {"bus at the start point", [&] { return AtStartPoint(bus.gameObject()); }},
      {"front-door passengers added",
       [&] {
         // The whole list is compared, so order matters: the earlier passenger first, then the two
         // walkers in the order the level names them.
         return h.passenger == Walkers{earlier, front[0], front[1]};
       }},
      {"middle-door passengers added", [&] { return h.midDoorPassenger == Walkers{middle}; }},
      {"objective text", [&] { return h.ObjectiveTxt->text == "DRIVE THE PASSENGERS TO THE HOTEL"; }},
      {"driving screen and objective panel", [&] { return DrivingScreenShown(); }},
      {"dirty body", [&] { return BodyFloat("_DirtAmount") == 0.5f && BodyFloat("_Shine") == 0.0f; }},
      {"the level's crane", [&] { return h.Crane.Get() == levelCrane; }},
      {"seated passengers shown",
       [&] { return bus.SittingPassengers[0]->activeSelf() && bus.SittingPassengers[1]->activeSelf(); }},
  };
  te.Frames(1);  // the level object starts
  // 1.45 s is just short of the 1.5 s wait, and the further 0.1 s below leads to 1.55 s, just past
  // it. Every setting must be false at the first point and true at the second.
  RunFor(1.45);
  for (const Setting& s : settings) EXPECT_FALSE(s.applied()) << s.name << " applied before 1.5 s";
  RunFor(0.1);
  for (const Setting& s : settings) EXPECT_TRUE(s.applied()) << s.name << " not applied after 1.5 s";
  EXPECT_FALSE(cutScene->activeSelf()) << "a level without a start cutscene never shows it";
}

TEST_F(LevelSettings, ALevelWithAStartCutsceneShowsItInsteadOfTheDrivingScreen) {
  // Set before the first frame, so the script already sees the switch when it starts.
  MakeScript().haveStartCutScene = true;
  te.Frames(1);
  RunFor(1.6);
  game::GameHandler& h = Handler();
  EXPECT_TRUE(cutScene->activeSelf());
  EXPECT_FALSE(camera->activeSelf());
  EXPECT_FALSE(h.GameplayPanel->activeSelf());
  EXPECT_FALSE(h.WheelInput->activeSelf());
  // The door hand is still on as BuildLevel left it, which shows that the whole driving-screen
  // step was left out, not just the panels.
  EXPECT_TRUE(h.DoorHand->activeSelf());
  EXPECT_FALSE(h.ObjectivePanel->activeSelf());
  EXPECT_EQ(h.ObjectiveTxt->text, "DRIVE THE PASSENGERS TO THE HOTEL") << "the objective is set all the same";
}

TEST_F(LevelSettings, SwitchesLeftOffKeepTrafficButtonsLooksCraneAndPassengersAsTheyWere) {
  MakePlainScript();
  te.Frames(1);
  RunFor(1.6);
  game::GameHandler& h = Handler();
  EXPECT_TRUE(traffic->activeSelf());
  EXPECT_FALSE(Active(h.OffBtns[0]));
  EXPECT_FALSE(Active(h.OffBtns[1]));
  EXPECT_FALSE(Bus().SnowEffect->activeSelf());
  EXPECT_EQ(BodyFloat("_DirtAmount"), 0.0f);
  EXPECT_EQ(BodyFloat("_Shine"), 1.0f);
  EXPECT_EQ(h.Crane.Get(), At("Crane")) << "the scene's crane stays the controller's";
  EXPECT_FALSE(Bus().SittingPassengers[0]->activeSelf());
  // The level still names its walkers, but with havePassengers off the list keeps only the one
  // from before.
  EXPECT_EQ(h.passenger, Walkers{earlier});
  EXPECT_TRUE(h.midDoorPassenger.empty());
  // What every level sets.
  EXPECT_NEAR(Vehicle()->fuelTank, 37.5f, 0.01f);
  EXPECT_TRUE(AtStartPoint(Bus().gameObject()));
  EXPECT_TRUE(DrivingScreenShown());
}

TEST_F(LevelSettings, TheVehicleThePlayerDrivesBecomesTheControllersBusAndIsTheOneMoved) {
  engine::GameObject& other = *At("Buses/Bus1");
  other.SetActive(true);
  // The other bus is made the active player before the script starts, while the controller still
  // holds the first one. The script has to notice the difference.
  other.GetComponent<vehicle::VehicleController>()->MakeActivePlayer();
  game::myController& otherBus = *other.GetComponent<game::myController>();
  engine::GameObject& otherBody = Make("Body", &other);
  // BuildLevel gave a body renderer to the first bus only. The dirt setting is on in this test, so
  // this bus needs its own.
  otherBus.busBody = &otherBody.AddComponent<engine::MeshRenderer>();
  engine::GameObject& first = Bus().gameObject();
  const glm::vec3 firstPosition = first.transform().position();
  MakeScript();
  te.Frames(1);
  RunFor(1.6);
  game::GameHandler& h = Handler();
  EXPECT_EQ(h.currentBus.Get(), &other);
  EXPECT_EQ(h.currentBusController.Get(), &otherBus);
  EXPECT_TRUE(AtStartPoint(other));
  glm::vec3 firstMoved = first.transform().position() - firstPosition;
  // As in AtStartPoint, settling on the ground does not count as being moved.
  firstMoved.y = 0.0f;
  EXPECT_LT(glm::length(firstMoved), 0.05f);
  EXPECT_EQ(otherBus.busBody->material().GetFloat("_DirtAmount"), 0.5f) << "the dirt goes on the bus taken over";
}
