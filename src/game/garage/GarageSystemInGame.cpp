/*
 * Runs a bus showroom from the introduction to the start of driving. Start loads the save, fills
 * in missing bus records, plays the introduction and shows the current bus. NextBus and PreBus
 * move the member currentBus, then glide the camera and refresh the bars, price and buttons
 * through CheckBus. The save has its own currentBus, which changes only when a bus is bought or a
 * level starts with it. BuyBus and StartLevel both work on the bus on show, and timed steps run as
 * routines or delayed callbacks.
 */
#include "game/garage/GarageSystemInGame.h"

#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/assets/AssetCodecs.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/math/Math.h"
#include "game/ads/admanager.h"
#include "game/core/Coins.h"
#include "game/core/LevelLink.h"
#include "game/core/SaveData.h"
#include "game/core/SaveLoadManager.h"
#include "game/core/SoundManager.h"
#include "game/garage/GarageRules.h"
#include "game/garage/ShowroomLevel.h"
#include "packages/traffic/TrafficSystem.h"
#include "packages/vehicle/VehicleCamera.h"
#include "packages/vehicle/VehicleController.h"

namespace game {

engine::Ref<GarageSystemInGame> GarageSystemInGame::Instance;

namespace {

// Lets callers switch scene objects without checking whether the reference is set.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// A bus with no entry in a bar list reads as 0, so the lists may be shorter than Buses.
float At(const std::vector<float>& values, int i) {
  return i >= 0 && static_cast<size_t>(i) < values.size() ? values[static_cast<size_t>(i)] : 0.0f;
}

}  // namespace

void GarageSystemInGame::Start() {
  // Loading comes first because the record count compared below must be that of the loaded save.
  SaveLoadManager::LoadGame();
  // The showroom reads the bus records by number: a save that never saw the garage gets them now.
  if (GarageRules::AddMissingRecords(*SaveData::Instance, static_cast<int>(Buses.size()), engine().random()) > 0)
    SaveLoadManager::SaveGame();
  Show(IntroPanel, true);
  // The introduction is a chain: the first voice, IntroDescription, a one-second pause, the second
  // voice, then IntroEnd. A missing clip skips its voice but not the steps after it, so the panel
  // is still hidden at the end.
  if (!c.empty())
    PlaySoundWithCallback(a.Get(), c[0], [this] { IntroDescription(); });
  else
    IntroDescription();
  GlideToCurrent();
  CheckBus();
  // A showroom that starts while another holds the slot leaves it alone.
  if (!Instance) Instance = this;
}

void GarageSystemInGame::IntroDescription() { StartCoroutine(SecondVoice()); }

engine::Routine GarageSystemInGame::SecondVoice() {
  co_await engine::WaitForSeconds(1.0);
  if (c.size() > 1)
    PlaySoundWithCallback(a.Get(), c[1], [this] { IntroEnd(); });
  else
    IntroEnd();
}

void GarageSystemInGame::IntroEnd() { Show(IntroPanel, false); }

void GarageSystemInGame::PlaySoundWithCallback(engine::AudioSource* source,
                                               const std::shared_ptr<engine::AudioClip>& clip,
                                               std::function<void()> callback) {
  if (source != nullptr && clip) source->PlayOneShot(clip);
  // The callback is scheduled even when nothing can be played, otherwise the introduction would
  // stop here. Without a clip the delay is 0; with a clip but no source it is still the clip's
  // length.
  Invoke(std::move(callback), clip ? clip->length : 0.0f);
}

void GarageSystemInGame::GlideToCurrent() {
  // A bus without a camera position leaves the camera where it is.
  if (currentBus < 0 || static_cast<size_t>(currentBus) >= CamPos.size()) return;
  StartCoroutine(Glide(CamPos[static_cast<size_t>(currentBus)], kGlideSeconds));
}

// Moves the camera in a straight line from where it stands now, so a glide can begin anywhere.
// Over 1.5 s, the camera is halfway at 0.75 s. A duration of 0 never enters the loop, which also
// avoids dividing by zero.
engine::Routine GarageSystemInGame::Glide(glm::vec3 target, float seconds) {
  if (!GarageCam) co_return;
  const glm::vec3 from = GarageCam->transform().position();
  float elapsed = 0.0f;
  while (elapsed < seconds) {
    co_await engine::NextFrame();
    // The camera reference is tested again after each wait, since it may have become empty between
    // frames.
    if (!GarageCam) co_return;
    elapsed += time().deltaTime();
    GarageCam->transform().SetPosition(engine::math::Lerp(from, target, elapsed / seconds));
  }
}

void GarageSystemInGame::NextBus() {
  if (Buses.empty()) return;
  // Wraps past the end: with 3 buses, 2 is followed by 0.
  currentBus = currentBus + 1 >= static_cast<int>(Buses.size()) ? 0 : currentBus + 1;
  GlideToCurrent();
  CheckBus();
}

void GarageSystemInGame::PreBus() {
  if (Buses.empty()) return;
  // Wraps the other way: with 3 buses, 0 is followed by 2.
  currentBus = currentBus <= 0 ? static_cast<int>(Buses.size()) - 1 : currentBus - 1;
  GlideToCurrent();
  CheckBus();
}

// Redraws the panel for currentBus without changing the bus or the save. Exactly one of the buy
// and select buttons is asked to show, depending on ownership.
void GarageSystemInGame::CheckBus() {
  const bool owned = GarageRules::Owns(*SaveData::Instance, currentBus);
  Show(BuyBtn, !owned);
  Show(SelectBtn, owned);
  if (accerlationSlider) accerlationSlider->fillAmount = At(busAccerlation, currentBus);
  if (speedSlider) speedSlider->fillAmount = At(busSpeed, currentBus);
  if (handlingSlider) handlingSlider->fillAmount = At(busHandling, currentBus);
  if (brakesSlider) brakesSlider->fillAmount = At(busBrakes, currentBus);
  if (PriceTxt && currentBus >= 0 && static_cast<size_t>(currentBus) < busPrice.size())
    PriceTxt->text = std::to_string(busPrice[static_cast<size_t>(currentBus)]);
}

void GarageSystemInGame::BuyBus() {
  // The bus needs both a price and a saved record; without either the purchase ends before
  // anything changes.
  if (currentBus < 0 || static_cast<size_t>(currentBus) >= busPrice.size()) return;
  auto& records = SaveData::Instance->busDatas;
  if (static_cast<size_t>(currentBus) >= records.size()) return;
  // Owned already: the select button is up, and a second purchase would take the price again.
  if (records[static_cast<size_t>(currentBus)].unlocked) return;
  const int price = busPrice[static_cast<size_t>(currentBus)];
  if (!GarageRules::CanAfford(SaveData::Instance->UserCoins, price)) {
    Show(NotEnoughCoinPanel, true);
    return;
  }
  // `records` refers to the save data itself, so this unlocks the bus there. The unlock, the
  // payment and the choice of bus are all made before the single save, which stores them together.
  records[static_cast<size_t>(currentBus)].unlocked = true;
  SaveData::Instance->UserCoins = Coins::Subtract(SaveData::Instance->UserCoins, price);
  SaveData::Instance->currentBus = currentBus;
  SaveLoadManager::SaveGame();
  Show(BuyBtn, false);
  Show(SelectBtn, true);
  if (coins) coins->UpdateCoins();
  if (SoundManager::Instance) SoundManager::Instance->PlaySingleSFX(SoundType::CurrencyItemPurchase);
}

void GarageSystemInGame::WatchVideoTOTakeLoan() {
  // This only requests the advert, passing the reward number; the coins are added in
  // BankLoanReward.
  if (admanager::Instance) admanager::Instance->ShowRewardedVideAdGeneric(kBankLoanReward);
}

void GarageSystemInGame::BankLoanReward() {
  // A balance of 300 becomes 20300, and it is saved before the coin display is refreshed.
  SaveData::Instance->UserCoins = Coins::Add(SaveData::Instance->UserCoins, kBankLoan);
  SaveLoadManager::SaveGame();
  if (coins) coins->UpdateCoins();
}

void GarageSystemInGame::StartLevel() {
  // The select button shows only for an owned bus; a level never starts in one not paid for.
  if (!GarageRules::Owns(*SaveData::Instance, currentBus)) return;
  auto* level = LevelLink::Find<ShowroomLevel>(world());
  if (level == nullptr) return;
  // The loading panel goes up before the buses are swapped and stays up until FinishStart lowers
  // it, or is lowered at once if no bus could be made.
  level->ShowLoadingPanel(true);
  engine::GameObject* bus = level->MakeCurrentBus(currentBus);
  if (bus == nullptr) {
    level->ShowLoadingPanel(false);
    return;
  }
  if (traffic::TrafficSystem::Instance) traffic::TrafficSystem::Instance->PlayerVehicleChanged(bus);
  // The choice is saved only after the level has supplied the bus, so a failed start leaves the
  // saved bus unchanged.
  SaveData::Instance->currentBus = currentBus;
  SaveLoadManager::SaveGame();
  if (auto* vehicle = bus->GetComponent<vehicle::VehicleController>()) {
    vehicle->MakeActivePlayer();
    if (DrivingCam)
      if (auto* camera = DrivingCam->GetComponent<vehicle::VehicleCamera>()) camera->target = vehicle;
  }
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  // Without a start pose the bus stays where the level put it.
  if (level->FirstLevelStart(position, rotation)) {
    bus->transform().SetPosition(position);
    bus->transform().SetRotation(rotation);
  }
  world().MarkChanged();
  StartCoroutine(FinishStart());
}

// Hands over from showroom to driving one second after StartLevel. The driving camera goes on
// before the showroom camera goes off, and no wait separates the steps. This component's own
// object is switched off last, after everything else is done.
engine::Routine GarageSystemInGame::FinishStart() {
  co_await engine::WaitForSeconds(1.0);
  Show(StartTutorailPanel, true);
  if (auto* level = LevelLink::Find<ShowroomLevel>(world())) level->ShowLoadingPanel(false);
  Show(DrivingCam, true);
  Show(GarageCam, false);
  gameObject().SetActive(false);
}

void GarageSystemInGame::Register(engine::Registry& registry) {
  using G = GarageSystemInGame;
  // The strings are separate from the C++ names, so renaming a member does not rename its entry.
  registry.Add<GarageSystemInGame>("GarageSystemInGame")
      .Field("Buses", &G::Buses)
      .Field("currentBus", &G::currentBus)
      .Field("busAccerlation", &G::busAccerlation)
      .Field("busSpeed", &G::busSpeed)
      .Field("busHandling", &G::busHandling)
      .Field("busBrakes", &G::busBrakes)
      .Field("busPrice", &G::busPrice)
      .Field("accerlationSlider", &G::accerlationSlider)
      .Field("speedSlider", &G::speedSlider)
      .Field("handlingSlider", &G::handlingSlider)
      .Field("brakesSlider", &G::brakesSlider)
      .Field("PriceTxt", &G::PriceTxt)
      .Field("NotEnoughCoinPanel", &G::NotEnoughCoinPanel)
      .Field("c", &G::c)
      .Field("a", &G::a)
      .Field("IntroPanel", &G::IntroPanel)
      .Field("StartTutorailPanel", &G::StartTutorailPanel)
      .Field("SelectBtn", &G::SelectBtn)
      .Field("BuyBtn", &G::BuyBtn)
      .Field("DrivingCam", &G::DrivingCam)
      .Field("GarageCam", &G::GarageCam)
      .Field("coins", &G::coins)
      .Field("CamPos", &G::CamPos)
      .Op("NextBus", &G::NextBus)
      .Op("PreBus", &G::PreBus)
      .Op("CheckBus", &G::CheckBus)
      .Op("BuyBus", &G::BuyBus)
      .Op("WatchVideoTOTakeLoan", &G::WatchVideoTOTakeLoan)
      .Op("BankLoanReward", &G::BankLoanReward)
      .Op("StartLevel", &G::StartLevel)
      .Op("IntroDescription", &G::IntroDescription)
      .Op("IntroEnd", &G::IntroEnd);
}

}  // namespace game
