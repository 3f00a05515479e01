/*
 * Takes an order on the phone from the choice to the closing of the screens. A coin check or a
 * stored advert choice leads to OrderMeal or OrderDrink, which fill the order screen, swap the
 * panels and start the delayed sounds and a CloseLater coroutine. alreadyFinished and session_ tie
 * that coroutine to one opening of the phone, and Update renews both when the phone is shown again
 * after Finish.
 */
#include "game/world/activities/MobileMealSystem.h"

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/ads/admanager.h"
#include "game/core/LevelLink.h"
#include "game/core/SaveData.h"
#include "game/core/SoundManager.h"
#include "game/world/activities/RoadsideLevel.h"
#include "packages/vehicle/VehicleController.h"

namespace game {

engine::Ref<MobileMealSystem> MobileMealSystem::Instance;

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void Play(SoundType sound) {
  if (SoundManager::Instance) SoundManager::Instance->PlayandGenerateSound(sound);
}

// Negative indexes are turned away before the cast to size_t, which would make them huge. An empty
// entry counts as out of range too, so callers may dereference the element.
bool InRange(const std::vector<engine::Ref<Meals>>& list, int i) {
  return i >= 0 && static_cast<size_t>(i) < list.size() && list[static_cast<size_t>(i)];
}

}  // namespace

void MobileMealSystem::Start() {
  if (!Instance) Instance = this;
}

void MobileMealSystem::Update() {
  // The phone opened again at a later stop of the level: its first order closes it again. Without
  // this the second stop's phone would never close and the bus would stay held there.
  const bool open = Mobile && Mobile->activeSelf();
  // True only on the frame the phone goes from hidden to shown after a Finish. The very first
  // opening leaves session_ at 0, because alreadyFinished is still false.
  if (open && !phoneWasOpen_ && alreadyFinished) {
    alreadyFinished = false;
    // Makes timers left from the last opening stale. Orders at 0 s and 3 s both carry session 0:
    // the first closes the phone at 4 s, and if it reopens at 5 s as session 1, the second wakes
    // at 7 s and does nothing.
    ++session_;
    // Finish hid every screen: the phone opens on the meal menu again.
    Show(MobilePanel1, true);
  }
  phoneWasOpen_ = open;
}

void MobileMealSystem::SelectMeal(int i) {
  if (!InRange(meals, i) || SaveData::Instance == nullptr) return;
  // Having exactly the price is enough: with a cost of 50, 50 coins pass and 49 return here.
  if (SaveData::Instance->UserCoins < meals[static_cast<size_t>(i)]->cost) return;
  OrderMeal(i);
}

void MobileMealSystem::SelectDrink(int i) {
  if (!InRange(drinks, i) || SaveData::Instance == nullptr) return;
  if (SaveData::Instance->UserCoins < drinks[static_cast<size_t>(i)]->cost) return;
  OrderDrink(i);
}

void MobileMealSystem::SelectMealWithAds(int i) {
  // MealWithAd takes no argument, so the choice waits in cm, and a later choice overwrites it.
  cm = i;
  if (admanager::Instance) admanager::Instance->ShowRewardedVideAdGeneric(kMealReward);
}

void MobileMealSystem::SelectDrinkWithAd(int i) {
  cd = i;
  if (admanager::Instance) admanager::Instance->ShowRewardedVideAdGeneric(kDrinkReward);
}

void MobileMealSystem::MealWithAd() {
  // cm was stored unchecked, so the range is tested here, before OrderMeal dereferences the entry.
  // Coins play no part on this path.
  if (InRange(meals, cm)) OrderMeal(cm);
}

void MobileMealSystem::DrinkWithAd() {
  if (InRange(drinks, cd)) OrderDrink(cd);
}

void MobileMealSystem::Order(const Meals& entry, engine::Image* image, engine::Text* title,
                             const std::vector<engine::Ref<engine::Text>>& items) {
  if (image != nullptr) image->sprite = entry.s;
  if (title != nullptr) title->text = entry.MealName;
  // Lines past the order's items are left as they are.
  for (size_t j = 0; j < items.size() && j < entry.mealsName.size(); ++j)
    if (items[j]) items[j]->text = entry.mealsName[j];
  if (SoundManager::Instance) SoundManager::Instance->PlaySingleSFX(SoundType::CurrencyItemPurchase);
}

// The index must already have passed InRange. All delays count from the order: the voice at 1.5 s,
// the closing at 4 s, the eating sound at 5 s and "oh yeah" at 6.5 s, so the last two come after
// the phone has closed.
void MobileMealSystem::OrderMeal(int i) {
  Order(*meals[static_cast<size_t>(i)], mealImg.Get(), mealTitle.Get(), mealItems);
  Show(MobilePanel1, false);
  Show(MobilePanel2, true);
  Invoke([this] { EnjoyYourMeal(); }, 1.5f);
  Invoke([this] { EatingSound(); }, 5.0f);
  StartCoroutine(CloseLater(session_));
}

void MobileMealSystem::OrderDrink(int i) {
  Order(*drinks[static_cast<size_t>(i)], DrinkImg.Get(), DrinkTitle.Get(), DrinkItems);
  Show(MobilePanel3, false);
  Show(MobilePanel4, true);
  Invoke([this] { EnjoyYourDrink(); }, 1.5f);
  Invoke([this] { DrinkingSound(); }, 5.0f);
  StartCoroutine(CloseLater(session_));
}

engine::Routine MobileMealSystem::CloseLater(int session) {
  co_await engine::WaitForSeconds(kCloseSeconds);
  // With orders at 0 s and 2 s of one opening, the first closes the phone at 4 s and the second
  // finds alreadyFinished set at 6 s.
  if (!alreadyFinished && session == session_) {
    Finish();
    alreadyFinished = true;
  }
}

void MobileMealSystem::Finish() {
  // Finish can also be called by its registered name, and setting the flag here keeps a CloseLater
  // still waiting from closing a second time.
  alreadyFinished = true;
  for (const auto* object : {&Mobile, &MobilePanel1, &MobilePanel2, &MobilePanel3, &MobilePanel4}) Show(*object, false);
  // Clearing isKinematic lets physics move the bus again.
  if (auto* vehicle = vehicle::VehicleController::ActivePlayer(world()))
    if (auto* body = vehicle->body()) body->isKinematic = false;
  if (RoadsideLevel* level = LevelLink::Find<RoadsideLevel>(world()))
    level->ShowRoadsideScreen(RoadsideScreen::TakeRestBtn, true);
}

void MobileMealSystem::EatingSound() {
  Show(MealParticle, true);
  Play(SoundType::Eating);
  Invoke([this] { OnYeahSound(); }, 1.5f);
}

void MobileMealSystem::DrinkingSound() {
  Show(DrinkParticle, true);
  Play(SoundType::Drinking);
  Invoke([this] { OnYeahSound(); }, 1.5f);
}

void MobileMealSystem::OnYeahSound() { Play(SoundType::OhYeah); }
void MobileMealSystem::EnjoyYourMeal() { Play(SoundType::EnjoyYourMeal); }
void MobileMealSystem::EnjoyYourDrink() { Play(SoundType::EnjoyYourDrink); }

void MobileMealSystem::Register(engine::Registry& registry) {
  using C = MobileMealSystem;
  registry.Add<C>("MobileMealSystem")
      .Field("meals", &C::meals)
      .Field("drinks", &C::drinks)
      .Field("mealImg", &C::mealImg)
      .Field("mealTitle", &C::mealTitle)
      .Field("mealItems", &C::mealItems)
      .Field("DrinkImg", &C::DrinkImg)
      .Field("DrinkTitle", &C::DrinkTitle)
      .Field("DrinkItems", &C::DrinkItems)
      .Field("MobilePanel1", &C::MobilePanel1)
      .Field("MobilePanel2", &C::MobilePanel2)
      .Field("Mobile", &C::Mobile)
      .Field("MobilePanel3", &C::MobilePanel3)
      .Field("MobilePanel4", &C::MobilePanel4)
      .Field("MealParticle", &C::MealParticle)
      .Field("DrinkParticle", &C::DrinkParticle)
      .Op("SelectMeal", &C::SelectMeal)
      .Op("SelectDrink", &C::SelectDrink)
      .Op("SelectMealWithAds", &C::SelectMealWithAds)
      .Op("SelectDrinkWithAd", &C::SelectDrinkWithAd)
      .Op("MealWithAd", &C::MealWithAd)
      .Op("DrinkWithAd", &C::DrinkWithAd)
      .Op("Finish", &C::Finish)
      .Op("EatingSound", &C::EatingSound)
      .Op("DrinkingSound", &C::DrinkingSound)
      .Op("OnYeahSound", &C::OnYeahSound)
      .Op("EnjoyYourMeal", &C::EnjoyYourMeal)
      .Op("EnjoyYourDrink", &C::EnjoyYourDrink);
}

}  // namespace game
