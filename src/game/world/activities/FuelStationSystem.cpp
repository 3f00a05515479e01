/*
 * Turns the slider's share of the missing fuel into litres and a price on each Update, which
 * BuyFuelWithCoin then charges. CalculateFuelRequirment has to run first, since the litres stay at
 * zero until it has set the amount. Coin and advert purchases both start the fuelRefling coroutine
 * and then StartRefill, and refilling_ keeps a second one out until the coroutine ends. BuyFuel
 * goes round all of this and sets the tank directly.
 */
#include "game/world/activities/FuelStationSystem.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/animation/Animation.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/admanager.h"
#include "game/core/LevelLink.h"
#include "game/core/SaveData.h"
#include "game/core/SaveLoadManager.h"
#include "game/core/SoundManager.h"
#include "game/world/activities/RoadsideLevel.h"
#include "packages/vehicle/VehicleController.h"

namespace game {

engine::Ref<FuelStationSystem> FuelStationSystem::Instance;

namespace {

// Rounds to a fixed number of decimals: Fixed(37.5, 2) gives "37.50". Text that would overrun the
// buffer is cut by snprintf.
std::string Fixed(float value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
  return text;
}

void Write(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->text = value;
}

// Moves a clip to a point of its length, 0 being its start and 1 its end; a missing animation or
// state is skipped.
void Scrub(const engine::Ref<engine::Animation>& animation, const std::string& state, float normalized) {
  if (!animation) return;
  if (engine::AnimationState* s = animation->state(state)) s->SetNormalizedTime(normalized);
}

// The state is started and then given speed 0, so it stays in play while its own clock stands
// still and Scrub decides its position.
void HoldState(const engine::Ref<engine::Animation>& animation, const std::string& state) {
  if (!animation) return;
  animation->Play(state);
  if (engine::AnimationState* s = animation->state(state)) s->speed = 0.0f;
}

void SetKinematic(vehicle::VehicleController* vehicle, bool kinematic) {
  if (vehicle == nullptr) return;
  if (auto* body = vehicle->body()) body->isKinematic = kinematic;
}

}  // namespace

// The first station to start keeps Instance; a later one leaves it as it is.
void FuelStationSystem::Start() {
  if (!Instance) Instance = this;
  // The display and the gauge move only as the code sets their time.
  HoldState(anim, animname);
  HoldState(anim1, animname1);
}

float FuelStationSystem::SliderValue() const { return FuelSlider ? FuelSlider->value() : 0.0f; }

void FuelStationSystem::Update() {
  RoadsideLevel* level = LevelLink::Find<RoadsideLevel>(world());
  auto* vehicle = vehicle::VehicleController::ActivePlayer(world());
  const bool loading = level != nullptr && level->RoadsideScreenShown(RoadsideScreen::LoadingScrenPanel);
  // The gauge measures against the vehicle's own capacity, not kFullTank: 30 units in a tank of 60
  // put it at 0.5. The capacity test also prevents a division by zero.
  if (!loading && vehicle != nullptr && vehicle->fuelCapacity > 0.0f)
    Scrub(anim1, animname1, vehicle->fuelTank / vehicle->fuelCapacity);
  const float value = SliderValue();
  // With 40 units in the tank the requirement is 60; a slider at 0.5 gives 30 litres, shown as
  // "30.00 LITTER", and a price of 120 coins.
  const float litres = requiredFuelAmount * value;
  Write(FuelAmount, Fixed(litres, 2) + " LITTER");
  Write(BuyBtnText, Fixed(litres * kCoinsPerUnit, 1));
  Write(FuelCost, Fixed(litres * kCoinsPerUnit, 1));
  price = litres * kCoinsPerUnit;
  Scrub(anim, animname, value);
  t = value;
  if (FuelIndicator) FuelIndicator->fillAmount = t;
  // Red starts at 5, not 255, and wraps as a byte: the bar reads green-red, never plain red.
  const int level255 = static_cast<int>(std::floor(255.0f * t));
  // The cast to a byte works modulo 256. At t = 0.5 the level is 127, so red is 5 - 127 = -122,
  // stored as 134, beside green 127; at t = 1 red is -250, stored as 6, beside green 255.
  color = {static_cast<std::uint8_t>(5 - level255), static_cast<std::uint8_t>(static_cast<int>(255.0f * t)), 0, 255};
  if (FuelIndicator) FuelIndicator->color = glm::vec4(color) / 255.0f;
}

void FuelStationSystem::CalculateFuelRequirment() {
  auto* vehicle = vehicle::VehicleController::ActivePlayer(world());
  // With no active vehicle the tank counts as empty and the requirement is 100. The result is a
  // snapshot: fuel burnt or added later changes it only when this runs again.
  requiredFuelAmount = kFullTank - (vehicle != nullptr ? vehicle->fuelTank : 0.0f);
}

// The balance is tested against the exact price but the charge is rounded down: at 120.6 coins a
// balance of 120 is refused, while 121 is accepted and pays 120.
void FuelStationSystem::BuyFuelWithCoin() {
  // One refill at a time: a second payment while the tank fills would pay twice for one tank.
  if (refilling_ || price > static_cast<float>(SaveData::Instance->UserCoins)) return;
  StartCoroutine(fuelRefling());
  // Taken before SaveGame, so that the saved balance already includes the purchase.
  SaveData::Instance->UserCoins -= static_cast<int>(std::floor(price));
  SaveLoadManager::SaveGame();
  StartRefill();
}

void FuelStationSystem::BuyFuelVideo() {
  if (admanager::Instance) admanager::Instance->ShowRewardedVideAdGeneric(6);
}

void FuelStationSystem::BuyFuelWithVideo() {
  if (refilling_) return;
  StartCoroutine(fuelRefling());
  SaveLoadManager::SaveGame();
  StartRefill();
}

// The part of a purchase that coins and adverts share. FL is switched on here and off again at the
// end of fuelRefling.
void FuelStationSystem::StartRefill() {
  RoadsideLevel* level = LevelLink::Find<RoadsideLevel>(world());
  if (level != nullptr) level->ShowRoadsideScreen(RoadsideScreen::FuelStationPanel, false);
  if (SoundManager::Instance) SoundManager::Instance->PlaySingleSFX(SoundType::CurrencyItemPurchase);
  if (FL) FL->SetActive(true);
  // Timed from the purchase, not from the end of the refill: at 60 frames a second the tank gains
  // 9 units a second, so 40 to 100 takes nearly 7 seconds and completion is reported long before.
  if (level != nullptr && level->inActivityArea()) Invoke([this] { ActivityCompleted(); }, 1.0f);
}

void FuelStationSystem::BuyFuel() {
  if (SaveData::Instance->UserCoins < kFullTankCoins) return;
  if (auto* vehicle = vehicle::VehicleController::ActivePlayer(world())) vehicle->fuelTank = kFullTank;
  SaveData::Instance->UserCoins -= kFullTankCoins;
  SaveLoadManager::SaveGame();
}

void FuelStationSystem::ActivityCompleted() {
  if (RoadsideLevel* level = LevelLink::Find<RoadsideLevel>(world())) level->ReportActivityCompleted();
}

// Holds the bus, adds fuel frame by frame, then gives back the bus and the driving screens.
engine::Routine FuelStationSystem::fuelRefling() {
  refilling_ = true;
  RoadsideLevel* level = LevelLink::Find<RoadsideLevel>(world());
  if (level != nullptr) level->GiveInstruction("PLEASE WAIT FUEL IS FILLING", false);
  if (SoundManager::Instance) SoundManager::Instance->PlayandGenerateSound(SoundType::FuelRefeling);
  SetKinematic(vehicle::VehicleController::ActivePlayer(world()), true);
  while (true) {
    // Looked up again after each wait, because the active vehicle may have changed or gone. If
    // there is none the loop ends and the closing steps still run.
    auto* vehicle = vehicle::VehicleController::ActivePlayer(world());
    // The test is strictly greater, so a tank at exactly 100 takes one more step and ends at
    // 100.15.
    if (vehicle == nullptr || vehicle->fuelTank > kFullTank) break;
    vehicle->fuelTank += kRefillPerFrame;
    if (FuelSlider2) FuelSlider2->fillAmount = vehicle->fuelTank / kFullTank;
    co_await engine::NextFrame();
  }
  // Fetched afresh, since the pointer from before the loop may be stale after so many frames.
  level = LevelLink::Find<RoadsideLevel>(world());
  if (level != nullptr) {
    level->SetObjective("FUEL HAS REFILED NOW YOU CAN MOVE AHEAD");
    level->ShowRoadsideScreen(RoadsideScreen::ObjectivePanel, true);
  }
  if (auto* vehicle = vehicle::VehicleController::ActivePlayer(world())) {
    SetKinematic(vehicle, false);
    // The station switched the engine off, and with it the driver's controls: both come back, or
    // the bus would stand at the pump with its engine running.
    vehicle->engineRunning = true;
    vehicle->canControl = true;
  }
  if (engine::GameObject* sound = world().Find("Fuel(Clone)")) sound->SetActive(false);
  if (FL) FL->SetActive(false);
  if (level != nullptr) {
    level->ShowRoadsideScreen(RoadsideScreen::GameplayPanel, true);
    level->ShowRoadsideScreen(RoadsideScreen::WheelInput, true);
    level->ShowRoadsideScreen(RoadsideScreen::InstructionPanel, false);
  }
  // Cleared last, so purchases are refused until the controls and screens are back.
  refilling_ = false;
}

void FuelStationSystem::Register(engine::Registry& registry) {
  using C = FuelStationSystem;
  // price is registered although Update overwrites it; t, color and the required amount are
  // computed at run time and are not listed.
  registry.Add<C>("FuelStationSystem")
      .Field("FuelIndicator", &C::FuelIndicator)
      .Field("FuelAmount", &C::FuelAmount)
      .Field("FuelCost", &C::FuelCost)
      .Field("BuyBtnText", &C::BuyBtnText)
      .Field("FuelSlider", &C::FuelSlider)
      .Field("price", &C::price)
      .Field("anim", &C::anim)
      .Field("animname", &C::animname)
      .Field("animname1", &C::animname1)
      .Field("anim1", &C::anim1)
      .Field("FuelSlider2", &C::FuelSlider2)
      .Field("FL", &C::FL)
      .Op("CalculateFuelRequirment", &C::CalculateFuelRequirment)
      .Op("BuyFuelWithCoin", &C::BuyFuelWithCoin)
      .Op("BuyFuelVideo", &C::BuyFuelVideo)
      .Op("BuyFuelWithVideo", &C::BuyFuelWithVideo)
      .Op("BuyFuel", &C::BuyFuel)
      .Op("FillFuel", &C::FillFuel)
      .Op("ActivityCompleted", &C::ActivityCompleted);
}

}  // namespace game
