// GarageManager: its start, browsing and buying buses, the option tabs and the garage camera.
// Paints, wraps and rims are in GarageManagerDressing.cpp, the ratings in GarageManagerUpgrades.cpp.
#include "game/garage/GarageManager.h"

#include <string>

#include "engine/Engine.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/math/Math.h"
#include "game/core/SaveData.h"
#include "game/core/SaveLoadManager.h"
#include "game/core/SoundManager.h"
#include "game/frontend/MainMenuManager.h"
#include "game/garage/GarageRules.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

BusData* GarageManager::Entry() const {
  if (currentBus < 0 || static_cast<size_t>(currentBus) >= buses.size()) return nullptr;
  return buses[static_cast<size_t>(currentBus)].Get();
}

BusDataS* GarageManager::Record() const {
  auto& list = SaveData::Instance->busDatas;
  if (currentBus < 0 || static_cast<size_t>(currentBus) >= list.size()) return nullptr;
  return &list[static_cast<size_t>(currentBus)];
}

void GarageManager::Start() {
  SaveLoadManager::LoadGame();
  currentBus = SaveData::Instance->currentBus;
  if (currentBus < 0 || static_cast<size_t>(currentBus) >= buses.size()) currentBus = 0;
  if (mainCam) {
    lastCamPos = mainCam->transform().position();
    lastRotPos = engine::math::EulerAngles(mainCam->transform().rotation());
  }
  SetFirstTimeBusData();
  CheckUnlockedPaints();
  CheckCurrentRim();
  CheckCurrentBus(currentBus);
}

void GarageManager::SetFirstTimeBusData() {
  // Only the records the save lacks are made: a garage that starts again before the privacy
  // notice is accepted must not stack a second set of records behind the first.
  if (GarageRules::AddMissingRecords(*SaveData::Instance, static_cast<int>(buses.size()), engine().random()) > 0)
    SaveLoadManager::SaveGame();
  SaveLoadManager::SaveGame();
}

void GarageManager::Pre() {
  if (buses.empty()) return;
  currentBus = currentBus <= 0 ? static_cast<int>(buses.size()) - 1 : currentBus - 1;
  SelectBus(currentBus);
  ButtonSound();
}

void GarageManager::Next() {
  if (buses.empty()) return;
  currentBus = currentBus + 1 >= static_cast<int>(buses.size()) ? 0 : currentBus + 1;
  SelectBus(currentBus);
  ButtonSound();
}

void GarageManager::SelectBus(int b) {
  if (b < 0 || static_cast<size_t>(b) >= buses.size() || !buses[static_cast<size_t>(b)]) return;
  currentBus = b;
  UpdateCoins();
  HideAllBuses();
  ChangeOptionsUi("Paints");
  BusData& entry = *buses[static_cast<size_t>(b)];
  Show(entry.Bus, true);
  Show(entry.WrapList, true);
  CheckUnlocekdBus();
  CheckUnlockedPaints();
  // A bus that is not owned can be looked at but not made the player's. It is shown in the look
  // its record holds (the first wrap, on a bus never bought), which costs nothing and keeps nothing.
  const BusDataS* record = Record();
  if (record == nullptr) return;
  if (!record->unlocked) {
    if (record->wrapsActive)
      ApplyWrap(record->wrapsId);
    else
      ApplyPaint(record->PaintId);
    return;
  }
  SaveData::Instance->currentBus = currentBus;
  SaveLoadManager::SaveGame();
  ChangeBusPaint(Record()->PaintId);
  CheckUnlockedRims();
  CheckCurrentRim();
  ChangeWrap(Record()->wrapsId);
}

void GarageManager::BuyBus() {
  BusData* entry = Entry();
  BusDataS* record = Record();
  if (entry == nullptr || record == nullptr) return;
  // The buy button hides once the bus is owned; a second purchase must not take the price again.
  if (record->unlocked) return;
  if (!GarageRules::CanAfford(SaveData::Instance->UserCoins, entry->price)) {
    Refuse();
    return;
  }
  record->unlocked = true;
  SaveLoadManager::SaveGame();
  Deduct(entry->price);
  SelectBus(currentBus);
  ButtonSound();
}

void GarageManager::CheckCurrentBus(int i) {
  if (i < 0 || static_cast<size_t>(i) >= buses.size() || !buses[static_cast<size_t>(i)]) return;
  currentBus = i;
  HideAllBuses();
  Show(buses[static_cast<size_t>(i)]->Bus, true);
  CheckUnlocekdBus();
  if (const BusDataS* record = Record()) {
    if (record->wrapsActive) {
      ChangeWrap(record->wrapsId);
    } else {
      // PaintId names the last paint bought, or none (one past the paints): then the bus shows
      // its free first paint rather than being offered a purchase as the garage opens.
      const int paint = record->PaintId;
      const bool bought = paint >= 0 && static_cast<size_t>(paint) < record->unlockedpaints.size() &&
                          record->unlockedpaints[static_cast<size_t>(paint)];
      ChangeBusPaint(bought ? paint : 0);
    }
  }
  CheckUnlockedRims();
  CheckCurrentRim();
}

void GarageManager::CheckUnlocekdBus() {
  const BusData* entry = Entry();
  const BusDataS* record = Record();
  const bool owned = record != nullptr && record->unlocked;
  Show(BuyBtn, !owned);
  Show(UpgradeBtnSpec, owned);
  if (!owned && busPrice && entry != nullptr) busPrice->text = std::to_string(entry->price);
  for (const ButtonRef* tab : {&PaintBtn, &RimBtn, &WrapBtn, &UpgradeBtn})
    if (*tab) (*tab)->interactable = owned;
  // The bars belong to the bus on show, owned or not: a player compares before buying.
  CheckUpgradeValues();
}

void GarageManager::HideAllBuses() {
  for (const auto& entry : buses) {
    if (!entry) continue;
    Show(entry->Bus, false);
    Show(entry->WrapList, false);
  }
}

void GarageManager::ShowTab(const ButtonRef& tab, bool open) {
  if (!tab) return;
  if (engine::Transform* mark = tab->transform().Find("Mark")) mark->gameObject().SetActive(open);
}

void GarageManager::OffAllOptions() {
  Show(PaintsOptions, false);
  Show(RimsOptions, false);
  Show(WrapsOptions, false);
  for (const ButtonRef* tab : {&PaintBtn, &RimBtn, &WrapBtn, &UpgradeBtn}) ShowTab(*tab, false);
  Show(upgradeText, false);
}

void GarageManager::CameraBack() {
  if (!changeAngle) return;
  changeAngle = false;
  resetAngle = true;
  Invoke([this] { CamResetDone(); }, kCameraReturn);
}

void GarageManager::ChangeOptionsUi(const std::string& name) {
  ButtonSound();
  if (name == "Paints") {
    OffAllOptions();
    Show(PaintsOptions, true);
    ShowTab(PaintBtn, true);
    Show(PreBtn, true);
    Show(NextBtn, true);
    CameraBack();
  } else if (name == "Rims") {
    OffAllOptions();
    Show(RimsOptions, true);
    ShowTab(RimBtn, true);
    if (mainCam) {
      lastCamPos = mainCam->transform().position();
      lastRotPos = engine::math::EulerAngles(mainCam->transform().rotation());
    }
    changeAngle = true;
    Show(PreBtn, false);
    Show(NextBtn, false);
  } else if (name == "Wraps") {
    OffAllOptions();
    Show(WrapsOptions, true);
    ShowTab(WrapBtn, true);
    if (const BusData* entry = Entry()) Show(entry->WrapList, true);
    CameraBack();
  } else if (name == "Upgrades") {
    OffAllOptions();
    ShowTab(UpgradeBtn, true);
    Show(UpgradationSideBar, true);
    Show(upgradeText, true);
    CameraBack();
  }
}

void GarageManager::CamResetDone() {
  changeAngle = false;
  resetAngle = false;
}

void GarageManager::CameraToward(const glm::vec3& position, const glm::quat& rotation) {
  const float dt = time().deltaTime();
  engine::Transform& cam = mainCam->transform();
  cam.SetPosition(engine::math::MoveTowards(cam.position(), position, kCameraSpeed * dt));
  cam.SetRotation(engine::math::Slerp(cam.rotation(), rotation, kCameraTurn * dt));
}

void GarageManager::Update() {
  if (!mainCam) return;
  if (changeAngle && RimCamAngle)
    CameraToward(RimCamAngle->transform().position(), RimCamAngle->transform().rotation());
  if (resetAngle) CameraToward(lastCamPos, engine::math::Euler(lastRotPos));
}

void GarageManager::Refuse() {
  if (auto* menu = world().FindObjectOfType<MainMenuManager>()) Show(menu->NotEnoughCoinPanel, true);
}

void GarageManager::PurchaseSound() {
  if (SoundManager::Instance) SoundManager::Instance->PlaySingleSFX(SoundType::CurrencyItemPurchase);
}

void GarageManager::ButtonSound() {
  if (auto* menu = world().FindObjectOfType<MainMenuManager>()) menu->ButtonPressed();
}

void GarageManager::UpdateCoins() {
  if (coins)
    coins->UpdateCoins();
  else
    SaveLoadManager::LoadGame();
}

void GarageManager::Deduct(int amount) {
  MainMenuManager::DetuctCurrencey(amount);
  if (coins) coins->UpdateCoins();
}

}  // namespace game
