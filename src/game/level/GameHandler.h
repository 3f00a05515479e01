#pragma once
// The controller of one level: starts it by the mode in the progress record, counts its time,
// watches the speed limit, ends it (passed, failed, activity done) and pays the rewards, pauses
// and navigates, and shows the player's instructions. The level's own components, scripts and the
// app reach it through GameHandler::Instance; the bus and the world's components see it only
// through the small interfaces they declare (bus/PlayerBus.h, world/passengers/StopScreens.h, ...),
// found on its object through LevelLink, which it links as it wakes. Its cabin actions (engine,
// doors, indicators, cameras, ...) and its sides for the bus and the world live apart.

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/AssetTypes.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdRewardLevel.h"
#include "game/bus/DrivingControls.h"
#include "game/bus/FlyOverLevel.h"
#include "game/bus/PlayerBus.h"
#include "game/bus/RaceFinishTable.h"
#include "game/bus/SeatingLevel.h"
#include "game/bus/TyreChangeLevel.h"
#include "game/frontend/CoinPickupLevel.h"
#include "game/garage/ShowroomLevel.h"
#include "game/modes/RaceLevel.h"
#include "game/tutorial/TutorialLevel.h"
#include "game/world/activities/ActivityLevel.h"
#include "game/world/activities/CraneLevel.h"
#include "game/world/activities/RoadsideLevel.h"
#include "game/world/cutscenes/CutsceneLevel.h"
#include "game/world/passengers/BoardingLists.h"
#include "game/world/passengers/StopCabinActions.h"
#include "game/world/passengers/StopScreens.h"
#include "game/world/props/WeatherLevel.h"
#include "game/world/roadrules/RoadRulesLevel.h"

namespace engine {
class Animator;
class Registry;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace vehicle {
class GearButton;
class PedalButton;
class VehicleCamera;
class VehicleController;
}  // namespace vehicle

namespace game {

class CabinWheelMenu;
class myController;
class PassengerAI;
class ToolPlaza;

class GameHandler : public engine::Component,
                    public PlayerBus,
                    public DrivingControls,
                    public SeatingLevel,
                    public TyreChangeLevel,
                    public RaceFinishTable,
                    public FlyOverLevel,
                    public StopCabinActions,
                    public BoardingLists,
                    public StopScreens,
                    public ActivityLevel,
                    public RoadsideLevel,
                    public CutsceneLevel,
                    public AdRewardLevel,
                    public CoinPickupLevel,
                    public RoadRulesLevel,
                    public ShowroomLevel,
                    public CraneLevel,
                    public WeatherLevel,
                    public TutorialLevel,
                    public RaceLevel {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  using ObjectList = std::vector<ObjectRef>;
  using TextRef = engine::Ref<engine::Text>;
  using ImageRef = engine::Ref<engine::Image>;

  // The level's controller; set at start-up when empty or left over from an earlier scene.
  static engine::Ref<GameHandler> Instance;

  // ---- Level state (every scene load starts from these values) ----
  ObjectRef currentBus;                            // the active bus
  engine::Ref<myController> currentBusController;  // the bus component of currentBus
  int currentLevel = 0;                            // the record's currentLevel as the level started
  bool passed = false;
  bool failed = false;
  bool countTime = true;                       // GameTime advances while set
  float GameTime = 0.0f;                       // seconds of level time, shown on the pass and activity panels
  bool startTrackingSpeed = false;             // armed by a speed-limit zone
  bool speedLimitExceded = false;              // went over the limit while armed; read by the police check
  int currentSpeedLimit = 0;                   // km/h, of the current zone
  ObjectRef currentPoliceStop;                 // police checkpoint of the current zone
  engine::Ref<ToolPlaza> currentPayablePlaza;  // toll plaza waiting for payment
  int c = 0;                                   // unlocked missions counted by the mission unlocks of this level
  bool activityArea = false;
  bool missionPassCutSceneArea = false;
  bool ReachedLevelPassArea = false;
  bool CourtesyMode = false;  // set in the scene for courtesy levels
  bool activateCrane = false;
  bool activateTireFlat = false;
  bool Hotel = false;
  bool CarWashArea = false;
  std::vector<engine::Ref<PassengerAI>> passenger;         // board through the front door
  std::vector<engine::Ref<PassengerAI>> midDoorPassenger;  // board through the middle door
  int racerReached = 0;                                    // finish order counter of the race
  ObjectRef currentBusStop;
  ObjectRef currentCutScene;

  // ---- Buses and levels ----
  ObjectList Buses;         // indexed by the record's currentBus
  ObjectList JungleLevels;  // the 9 courtesy levels
  ObjectList SnowLevels;    // the 8 school-bus levels
  ObjectList JungleEnvironment;
  ObjectList SnowEnvironment;
  ObjectList Mountains;  // their renderers take the environment's mountain texture
  ObjectList Grass;      // their renderers take the environment's grass texture
  std::shared_ptr<engine::Texture> MountainSnow;
  std::shared_ptr<engine::Texture> MountainJungle;
  std::shared_ptr<engine::Texture> GrassSnow;
  std::shared_ptr<engine::Texture> GrassJungle;
  ObjectRef RaceModeJungle;
  ObjectRef RacePos;

  // ---- Level end panels and texts ----
  ObjectRef LevelPassPanel;
  ObjectRef LevelFailedPanel;
  ObjectRef ActivityPanel;
  ObjectRef CongratsPanel;
  ObjectRef RaceCompletePanel;
  ObjectRef PausePanel;
  ObjectRef LoadingScrenPanel;
  ObjectRef MissionPanel;
  ObjectRef RoutePanel;
  TextRef LevelTimeTxt;        // "HH:MM:SS"
  TextRef TotalLevelBonusTxt;  // the random bonus
  TextRef totalLevelComplete;  // bonus plus the 150 coins of a pass
  TextRef LevelRewardTxt;

  // ---- Instruction and objective ----
  ObjectRef InstructionPanel;
  TextRef InstructionText;
  ObjectRef ObjectivePanel;
  TextRef ObjectiveTxt;
  TextRef MissionModeText;

  // ---- Driving screen ----
  ObjectRef GameplayPanel;
  ObjectRef WheelInput;
  ObjectList OffBtns;
  ObjectRef DoorHand;
  ObjectRef camChangeBtn;
  ObjectRef FirstStartEnginePanel;
  ObjectRef TuotrialPanel;
  ObjectRef Gear;

  // ---- Road rules ----
  ObjectRef Singal;
  ObjectRef Red;
  ObjectRef Green;
  ObjectRef Yellow;
  TextRef signalTime;
  ObjectRef speedLimitUi;
  TextRef SpeedLimitTxt;
  ObjectRef ToolPlazaPanel;

  // ---- Activities ----
  ObjectRef FuelStationPanel;
  ObjectRef WashingPanel;
  ObjectRef carWashingSlider;
  ObjectRef Crane;
  ObjectRef CraneActiveBtn;
  ObjectRef TireActiveBtn;
  ObjectRef TakeRestBtn;
  ObjectRef Mobile;
  ObjectRef Drink;
  ObjectRef ChangeTireUi;
  ObjectRef DocumentPanel;
  ObjectRef BusCheckPanel;
  ObjectRef cash;
  ObjectRef Leaves;

  // ---- Race ----
  std::vector<TextRef> RaceerNames;                      // finish table names
  std::vector<engine::Ref<engine::Image>> RacersAvatar;  // finish table pictures
  std::vector<std::shared_ptr<engine::Sprite>> avatars;  // the avatar pictures

  // ---- Declared in the scene, read by no operation ----
  ObjectRef FuelArea;
  ObjectRef EngineArea;
  ObjectRef FuelAmmount;
  ObjectRef FuelEndPanel;
  ObjectRef PassengerDemandPanel;
  ObjectRef VehicleInspectionPanel;
  float startingAngle = 0.0f;
  ObjectRef traffic;
  ObjectRef directionalLight;
  ObjectRef RaceModeSnow;
  std::string currentMode;
  ObjectRef OpenMobile;
  ObjectRef OpenDrink;

  // ---- Cabin: engine buttons ----
  ObjectRef EngineBtn;            // its first child holds child 0 an image, 1 the fill image, 2 the label
  ObjectRef EngineBtn2;           // the same three parts under its second child
  glm::u8vec4 color{0, 0, 0, 0};  // colour last computed by the engine button animation

  // ---- Cabin: doors and boarding ----
  bool doorOpen = false;
  ObjectRef PassengerListPanel;  // the passengers of a stop

  // ---- Cabin: indicators and radio ----
  ImageRef LeftIndicatorUi;  // green while that side blinks, white otherwise
  ImageRef RightIndicatorUi;
  int currentMusic = 0;  // next radio track, 0 to 4

  // ---- Cabin: cruise control ----
  ObjectRef CLusterControl;           // the cruise-control button
  ObjectRef ClusterControlGreenIcon;  // shown while cruise control is on
  bool clusterControlEnabled = false;
  int clusterControlSpeed = 80;  // km/h, kept within 80 to 120
  TextRef CLustrolCOntrolSpeedText;
  ObjectList ClusterControlBtns;               // plus and minus of the cruise speed
  engine::Ref<vehicle::PedalButton> GasBtn;    // the driving screen's accelerator
  engine::Ref<vehicle::PedalButton> BreakBtn;  // and brake

  // ---- Cabin: cameras and control type ----
  int currentCamPos = 0;      // 0 third-person view, 1 driver's view
  ImageRef ButtonControlImg;  // the control-type buttons; green on the active type
  ImageRef SteerControlImg;
  ImageRef TiltControlImg;
  ObjectRef ArrowControlGp;  // the on-screen controls of each type
  ObjectRef SteerControlGp;
  ObjectRef TiltControlGp;
  int currentcontrol = 0;  // 0 buttons, 1 steering wheel, 2 tilt
  // Control type last passed to ChangeControlType, known or not.
  std::string appliedControlType;

  // ---- Cabin: panels ----
  bool wheelOpen = true;  // the steering-wheel menu is open
  bool passengerInfoOpen = false;
  engine::Ref<engine::Animator> wheelAnim;  // "Open" and "Close" triggers
  engine::Ref<engine::Animator> PassengerInfoAnim;

  // ---- Cabin: tyre tools ----
  ObjectRef JackBtn;
  ObjectRef JackControlBtn;
  ObjectRef DrillBtn;
  ObjectRef ChangeTireBtn;
  ObjectRef JackSlider;
  bool flatTireChanged = false;  // set by the bus as the flat comes off and again when the spare is on

  // Declared for two exit routines that nothing starts.
  int ii = 0;
  int count = 2;

  // ---- Lifecycle ----
  void Awake() override;  // links this object as the level (LevelLink)
  void Start() override;
  void Update() override;

  // ---- Level flow ----
  // Shows `s` on the instruction panel; with `a`, closes the panel 3 s (game time) later, even if
  // another instruction has been shown meanwhile.
  void GiveInstruction(std::string s, bool a) override;
  void CloseInstructionPanel();
  void LevelPassed() override;
  void LevelFailed();
  void ActivityCompleted();
  void CongratsPanelActive() override;
  void RaceCompleted();
  // Shows the congratulation panel 10 s (game time) later.
  void MissionComplete();
  void HideLoadingScreen();
  void DoubleReward() override;
  // A coin pick-up on the road (GameHandlerFrontendSide.cpp).
  void ShowCashPopup() override;
  void ToolPlazaPaid();
  void WatchVideoForToolPlaza();
  void ToolplazaReward() override;
  void WatchVideoForDoubleReward();
  void EnableAllOffBtns();
  void ActiveAgain();

  // ---- Navigation ----
  void PauseGame();
  void ResumeGame();
  void Home();
  void Next();
  void Restart();

  // ---- Cabin: engine ----
  // Starts or stops the engine; the vehicle's flags change when the button's one-second
  // animation (game time) ends.
  void StartEngine() override;
  // Animates the second engine button to its "STOP" look; the engine stays off.
  void StartEngine2();

  // ---- Cabin: doors and boarding ----
  // Closes open doors; opens closed ones below 5 km/h and starts the boarding.
  void Door() override;
  // After 5 s (game time), opens the doors if they are still closed.
  void AutomaticDoor() override;
  // After 5 s (game time), closes the doors if they are still open.
  void AutomaticDoorClose() override;
  // Hides the passenger list after 1 s and closes the doors after 5 s.
  void ClosePassengerList() override;
  void StartMoving();

  // ---- Cabin: indicators, horns, radio, phone ----
  // "Left" or "Right" toggles that side; any other text does nothing.
  void Indicator(std::string p);
  void Horn();
  void Horn2();
  void RadioBtn() override;
  void EnableMobile();
  void EnableDrinkMobile();

  // ---- Cabin: cruise control ----
  void EnableClusterCOntrol() override;
  // Adds `v` km/h to the cruise speed, kept within 80 to 120 km/h.
  void ChangeClusterControlSpeed(int v);

  // ---- Cabin: cameras and control type ----
  void ShiftCamera() override;  // back to the driving camera
  void SwitchCam() override;    // to the bus's passenger camera
  void CamSwitch();             // third-person and driver's view in turn
  // "ButtonControl", "SteeringControl" or "Gyro"; any other name is stored and changes nothing.
  void ChangeControlType(std::string i);
  void ChangeControlGp();

  // ---- Cabin: panels ----
  void Wheel();
  void PasengerInfo();

  // ---- Cabin: tyre tools and crane ----
  void EnableJack();
  void MoveJack();
  void UseDrill();
  void ChangeTire();
  void PLayScrewDrillSound();
  void UnliftBus();
  void ActivateCrane();

  // ---- The bus's side (GameHandlerBusSide.cpp) ----
  engine::GameObject* busObject() const override { return currentBus.Get(); }
  myController* busController() const override;
  bool clusterControlOn() const override { return clusterControlEnabled; }
  vehicle::PedalButton* brakePedal() const override;
  vehicle::GearButton* gearButton() const override;
  int boardingCount() const override { return static_cast<int>(passenger.size()); }
  bool courtesyLevel() const override { return CourtesyMode; }
  bool inMissionCutScene() const override { return missionPassCutSceneArea; }
  void ShowPassengerList() override;
  void ShowTyreScreen(TyreScreen screen, bool shown) override;
  void SetObjective(std::string text) override;
  void MarkFlatTireChanged() override { flatTireChanged = true; }
  FinishRow TakeFinishRow() override;
  std::shared_ptr<engine::Sprite> Avatar(int id) const override;
  void ShowBusCheckPanel() override;

  // ---- The world's side (GameHandlerWorldSide.cpp) ----
  WalkerList& frontDoorPassengers() override { return passenger; }
  WalkerList& midDoorPassengers() override { return midDoorPassenger; }
  bool doorsOpen() const override { return doorOpen; }
  void ShowStopScreen(StopScreen screen, bool shown) override;
  void DockAt(engine::GameObject& bay) override;

  // ---- The roadside activities' side (GameHandlerRoadsideSide.cpp) ----
  void ShowRoadsideScreen(RoadsideScreen screen, bool shown) override;
  void SetRoadsideFlag(RoadsideFlag flag, bool on) override;
  void ReleaseAccelerator() override;
  void SetCurrentCutScene(engine::GameObject* cutScene) override { currentCutScene = cutScene; }
  engine::Slider* jackSlider() const override;
  bool RoadsideScreenShown(RoadsideScreen screen) const override;
  bool inActivityArea() const override { return activityArea; }
  void ReportActivityCompleted() override { ActivityCompleted(); }
  void MissionActivityDone() override;
  void SetCarWashProgress(float fill) override;

  // ---- The cutscenes' side (GameHandlerCutsceneSide.cpp) ----
  void ShowCutsceneScreen(CutsceneScreen screen, bool shown) override;
  bool CutsceneScreenShown(CutsceneScreen screen) const override;
  void AskForDocument(int document) override;
  // ---- The road rules' side (GameHandlerRoadRulesSide.cpp) ----
  void ShowRoadRulesScreen(RoadRulesScreen screen, bool shown) override;
  void SetSignalTime(std::string text) override;
  void StartSpeedWatch(int kmh) override;
  void SetCurrentPoliceStop(engine::GameObject* stop) override { currentPoliceStop = stop; }
  bool speedLimitExceeded() const override { return speedLimitExceded; }
  void SetCurrentPayablePlaza(ToolPlaza* plaza) override;
  void ShowVehicleCamera() override { ShowDrivingCamera(true); }
  // ---- The showroom's side (GameHandlerGarageSide.cpp) ----
  void ShowLoadingPanel(bool shown) override;
  engine::GameObject* MakeCurrentBus(int index) override;
  bool FirstLevelStart(glm::vec3& position, glm::quat& rotation) const override;
  // ---- The crane's and the rock fall's side (GameHandlerCraneSide.cpp) ----
  void ShowCraneScreen(CraneScreen screen, bool shown) override;
  void SetCraneArmed(bool armed) override { activateCrane = armed; }
  bool craneArmed() const override { return activateCrane; }
  engine::GameObject* craneObject() const override { return Crane.Get(); }
  void SetBusHeld(bool held) override;

  // ---- The weather's side ----
  engine::GameObject* leavesObject() const override { return Leaves.Get(); }
  // ---- The tutorial's side (GameHandlerTutorialSide.cpp) ----
  int tutorialLevelIndex() const override;
  std::string tutorialMode() const override;

  // ---- The race's side (GameHandlerRaceSide.cpp) ----
  void ShowGameplayPanel(bool shown) override;
  bool LoadingScreenShown() const override;

  // The vehicle's top speed while cruise control is off, km/h.
  static constexpr float kTopSpeed = 220.0f;

  // "HH:MM:SS" of the whole seconds of `seconds`, hours of the day only (25 h shows as 01:00:00).
  static std::string LevelTimeText(float seconds);

  // Registers the level flow part; the returned builder takes the cabin part (RegisterCabin).
  static engine::TypeBuilder<GameHandler> Register(engine::Registry& registry);
  static void RegisterCabin(engine::TypeBuilder<GameHandler>& type);

 private:
  engine::Routine StartUp();
  engine::Routine wait2();
  void SetUpSnow();
  void SetUpJungle();
  void SetUpRace();
  void ActivateChosenBus();
  void TrackSpeed();
  void UnlockNextLevel();
  void UnlockNextMission();
  void LeaveLevel();

  // Cabin helpers.
  engine::Routine ChangeEngineStatus(bool turnOn);
  engine::Routine ChangeEngineStatus2(bool turnOn);
  void RestartEnginePulse();
  void OpenDoors();
  void CloseDoors();
  engine::Routine AutomaticDoorRoutine(bool wantOpen);
  engine::Routine HidePassengerListLater();
  engine::Routine moving();
  engine::Routine movingmidDoor();
  const std::vector<engine::Ref<PassengerAI>>& BoardingList(bool frontDoor) const;
  void SendPassenger(const engine::Ref<PassengerAI>& walker, bool frontDoor);
  engine::Routine HideClusterControlHud();
  void ShowControlGroup(int type);
  CabinWheelMenu* WheelMenu() const;
  vehicle::VehicleCamera* DrivingCamera();
  void ShowDrivingCamera(bool shown);

  engine::Ref<vehicle::VehicleCamera> drivingCamera_;  // remembered while hidden
};

}  // namespace game
