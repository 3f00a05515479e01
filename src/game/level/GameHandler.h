#pragma once
// The controller of one level: starts it by the mode in the progress record, counts its time,
// watches the speed limit, ends it (passed, failed, activity done) and pays the rewards, pauses
// and navigates, and shows the player's instructions. Every gameplay component reaches it through
// GameHandler::Instance. Its cabin actions (engine, doors, indicators, cameras, ...) live apart.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class Registry;
}

namespace game {

class myController;
class PassengerAI;
class ToolPlaza;

class GameHandler : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  using ObjectList = std::vector<ObjectRef>;
  using TextRef = engine::Ref<engine::Text>;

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

  // Control type last applied (ChangeControlType). Stand-in until the cabin actions are built:
  // ChangeControlType only remembers it.
  std::string appliedControlType;

  // ---- Lifecycle ----
  void Start() override;
  void Update() override;

  // ---- Level flow ----
  // Shows `s` on the instruction panel; with `a`, closes the panel 3 s (game time) later, even if
  // another instruction has been shown meanwhile.
  void GiveInstruction(std::string s, bool a);
  void CloseInstructionPanel();
  void LevelPassed();
  void LevelFailed();
  void ActivityCompleted();
  void CongratsPanelActive();
  void RaceCompleted();
  // Shows the congratulation panel 10 s (game time) later.
  void MissionComplete();
  void HideLoadingScreen();
  void DoubleReward();
  void ToolPlazaPaid();
  void WatchVideoForToolPlaza();
  void ToolplazaReward();
  void WatchVideoForDoubleReward();
  void EnableAllOffBtns();
  void ActiveAgain();

  // ---- Navigation ----
  void PauseGame();
  void ResumeGame();
  void Home();
  void Next();
  void Restart();

  // ---- Cabin actions used by the start-up ----
  void ChangeControlType(std::string i);

  // "HH:MM:SS" of the whole seconds of `seconds`, hours of the day only (25 h shows as 01:00:00).
  static std::string LevelTimeText(float seconds);

  static void Register(engine::Registry& registry);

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
};

}  // namespace game
