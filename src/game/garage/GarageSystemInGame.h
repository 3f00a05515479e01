#pragma once
// The showroom of the first story level: after the driver's introduction a voice presents the
// job, the camera glides from bus to bus, each bus shows four bars and a price, and the player
// buys one with coins (or first takes a bank loan by watching a rewarded advert) and starts the
// level with it. Shares with the main-menu garage only the saved per-bus record, whose `unlocked`
// flag both use.

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UserCoins.h"

namespace engine {
class Registry;
}

namespace game {

class GarageSystemInGame : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;

  static constexpr int kBankLoan = 20000;    // coins a watched advert lends
  static constexpr int kBankLoanReward = 8;  // the advert's reward number
  static constexpr float kGlideSeconds = 1.5f;

  // The scene's showroom; set at start when empty.
  static engine::Ref<GarageSystemInGame> Instance;

  std::vector<ObjectRef> Buses;                                         // the choices; only their count is used
  int currentBus = 0;                                                   // the bus on show
  std::vector<float> busAccerlation, busSpeed, busHandling, busBrakes;  // bar values 0..1, by bus
  std::vector<int> busPrice;                                            // coins, by bus
  engine::Ref<engine::Image> accerlationSlider, speedSlider, handlingSlider, brakesSlider;
  engine::Ref<engine::Text> PriceTxt;
  ObjectRef NotEnoughCoinPanel;
  std::vector<std::shared_ptr<engine::AudioClip>> c;  // the two introduction voices, in order
  engine::Ref<engine::AudioSource> a;                 // plays them
  ObjectRef IntroPanel;
  ObjectRef StartTutorailPanel;
  ObjectRef SelectBtn, BuyBtn;
  ObjectRef DrivingCam;  // the camera used while driving
  ObjectRef GarageCam;   // the showroom camera
  engine::Ref<UserCoins> coins;
  std::vector<glm::vec3> CamPos;  // where the showroom camera stands for each bus, metres

  void Start() override;

  void NextBus();
  void PreBus();
  void CheckBus();
  void BuyBus();
  void WatchVideoTOTakeLoan();
  void BankLoanReward();
  void StartLevel();
  void IntroDescription();
  void IntroEnd();
  // Plays `clip` once on `source` and calls `callback` once the clip's length has gone by.
  void PlaySoundWithCallback(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip,
                             std::function<void()> callback);

  static void Register(engine::Registry& registry);

 private:
  engine::Routine SecondVoice();
  engine::Routine Glide(glm::vec3 target, float seconds);
  engine::Routine FinishStart();
  void GlideToCurrent();
  void Refresh();
};

}  // namespace game
