#pragma once
// The main menu's garage: browse the catalogue, buy buses with coins, and dress the bus on show
// with paints, wraps and rim sets and raise its four ratings in paid steps. Everything bought is
// kept in the bus's saved record (SaveData::busDatas, by catalogue number). Works beside the
// menu's MainMenuManager, whose coin deduction, button sound and not-enough-coins panel it uses,
// and turns the garage camera to the wheels while the rims are chosen.

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/bus/GarageCameraAngle.h"
#include "game/core/UserCoins.h"
#include "game/garage/BusData.h"

namespace engine {
class Registry;
}

namespace game {

struct BusDataS;

class GarageManager : public engine::Component, public GarageCameraAngle {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  using ButtonRef = engine::Ref<engine::Button>;
  using ImageRef = engine::Ref<engine::Image>;
  using TextRef = engine::Ref<engine::Text>;

  static constexpr float kCameraSpeed = 5.0f;   // metres per second toward the rim close-up
  static constexpr float kCameraTurn = 2.0f;    // share of the turn per second
  static constexpr float kCameraReturn = 1.5f;  // seconds a tab change gives the camera to return

  std::vector<engine::Ref<BusData>> buses;  // the catalogue
  int currentBus = 0;                       // the bus on show
  std::string currentUpgradeType;           // "Engine", "Handling", "Brakes" or "Accerlation"
  bool changeAngle = false;                 // the camera moves to the rim close-up
  bool resetAngle = false;                  // and back
  glm::vec3 lastCamPos{0.0f};               // the pose it goes back to: world position, metres
  glm::vec3 lastRotPos{0.0f};               // and Euler angles, degrees

  ObjectRef PaintsOptions, RimsOptions, WrapsOptions;
  ButtonRef PaintBtn, RimBtn, WrapBtn, UpgradeBtn;  // each shows its child "Mark" while its tab is open
  std::vector<ButtonRef> PaintsBtns;                // children "Lock" (not bought) and "Selected"
  std::vector<ButtonRef> RimsBtns;                  // child "Selected"
  ObjectRef NextBtn, PreBtn;
  ObjectRef RimCamAngle;  // the rim close-up pose
  ObjectRef mainCam;
  ObjectRef UpgradationSideBar, upgradeText;
  ImageRef EngineVaue, BrakeValue, HandlingValue, Accerlationvalue;
  ImageRef EngineSpecValue, BrakeSpecValue, HandlingSpecValue, AccerlationSpecValue;
  TextRef EnginePer, BrakePer, HandlingPer, AccerlationPer;
  ObjectRef UpgradeBtnSpec, BuyBtn;
  TextRef busPrice;
  engine::Ref<UserCoins> coins;

  void Start() override;
  void Update() override;
  bool ChangesAngle() const override { return changeAngle; }

  void SetFirstTimeBusData();
  void Pre();
  void Next();
  void SelectBus(int b);
  void BuyBus();
  void ChangeBusPaint(int i);
  void CheckCurrentPaint(int b) { ChangeBusPaint(b); }
  void ChangeWrap(int i);
  void ChangeRims(int i);
  void ChangeOptionsUi(const std::string& name);
  void OperUpgradePanel(const std::string& s);
  void Upgrade();
  void Upgrade(const std::string& type);
  void CheckUpgradeValues();
  void CheckCurrentBus(int i);
  void CheckUnlocekdBus();
  void CheckUnlockedPaints();
  void CheckUnlockedRims();
  void CheckCurrentRim();
  void HideAllBuses();
  void OffAllOptions();
  void CamResetDone();

  static void Register(engine::Registry& registry);

 private:
  BusData* Entry() const;
  BusDataS* Record() const;
  void ApplyPaint(int i);
  void ApplyWrap(int i);
  void Refuse();
  void PurchaseSound();
  void ButtonSound();
  void UpdateCoins();
  void Deduct(int coins);
  void ShowTab(const ButtonRef& tab, bool open);
  void CameraBack();
  void CameraToward(const glm::vec3& position, const glm::quat& rotation);
};

}  // namespace game
