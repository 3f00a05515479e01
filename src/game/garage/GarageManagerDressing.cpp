// GarageManager: paints, wraps and rim sets of the bus on show.
#include "game/core/SaveData.h"
#include "game/core/SaveLoadManager.h"
#include "game/garage/BusDressing.h"
#include "game/garage/GarageManager.h"
#include "game/garage/GarageRules.h"

namespace game {

namespace {

bool Has(const std::vector<bool>& flags, int i) { return i >= 0 && static_cast<size_t>(i) < flags.size(); }

void ShowChild(const engine::Ref<engine::Button>& button, const char* child, bool shown) {
  if (!button) return;
  if (engine::Transform* t = button->transform().Find(child)) t->gameObject().SetActive(shown);
}

}  // namespace

void GarageManager::ChangeBusPaint(int i) {
  const BusData* entry = Entry();
  if (entry == nullptr || !entry->Unlocked || Record() == nullptr) return;
  // A paint the bus has no colour for is never sold: the coins would buy nothing to see.
  if (i < 0 || static_cast<size_t>(i) >= entry->paints.size() || !Has(Record()->unlockedpaints, i)) return;
  if (Record()->unlockedpaints[static_cast<size_t>(i)]) {
    Record()->wrapsActive = false;
    SaveLoadManager::SaveGame();
    ApplyPaint(i);
    return;
  }
  if (!GarageRules::CanAfford(SaveData::Instance->UserCoins, GarageRules::kPaintPrice)) {
    Refuse();
    return;
  }
  Record()->wrapsActive = false;
  Record()->PaintId = i;
  Record()->unlockedpaints[static_cast<size_t>(i)] = true;
  Deduct(GarageRules::kPaintPrice);  // saves the purchase with the balance
  PurchaseSound();
  CheckUnlockedPaints();
  ApplyPaint(i);
}

void GarageManager::ApplyPaint(int i) {
  const BusData* entry = Entry();
  if (entry == nullptr || i < 0 || static_cast<size_t>(i) >= entry->paints.size()) return;
  BusDressing::Paint(entry->BusMats, entry->White, entry->paints[static_cast<size_t>(i)]);
  for (size_t b = 0; b < PaintsBtns.size(); ++b) ShowChild(PaintsBtns[b], "Selected", static_cast<int>(b) == i);
}

void GarageManager::CheckUnlockedPaints() {
  const BusDataS* record = Record();
  if (record == nullptr) return;
  for (size_t b = 0; b < PaintsBtns.size() && b < record->unlockedpaints.size(); ++b)
    ShowChild(PaintsBtns[b], "Lock", !record->unlockedpaints[b]);
}

void GarageManager::ChangeWrap(int i) {
  const BusData* entry = Entry();
  if (entry == nullptr || Record() == nullptr) return;
  if (i < 0 || static_cast<size_t>(i) >= entry->wraps.size()) return;
  if (i == Record()->wrapsId) {
    Record()->wrapsActive = true;
    SaveLoadManager::SaveGame();
    ApplyWrap(i);
    return;
  }
  if (!GarageRules::CanAfford(SaveData::Instance->UserCoins, GarageRules::kWrapPrice)) {
    Refuse();
    return;
  }
  Deduct(GarageRules::kWrapPrice);
  UpdateCoins();
  // Reached again after the reloads: the record was read back from the file.
  if (Record() == nullptr) return;
  Record()->wrapsActive = true;
  Record()->wrapsId = i;
  SaveLoadManager::SaveGame();
  PurchaseSound();
  ApplyWrap(i);
}

void GarageManager::ApplyWrap(int i) {
  const BusData* entry = Entry();
  if (entry == nullptr || i < 0 || static_cast<size_t>(i) >= entry->wraps.size()) return;
  BusDressing::Wrap(entry->BusMats, entry->wraps[static_cast<size_t>(i)]);
}

void GarageManager::ChangeRims(int i) {
  const BusData* entry = Entry();
  // 7 and above leave the bus's own wheels: the value a new record starts with means "none".
  if (entry == nullptr || Record() == nullptr || i < 0 || i >= GarageRules::kRimSets) {
    UpdateCoins();
    return;
  }
  // A set this bus does not have is not sold.
  if (static_cast<size_t>(i) >= entry->rims.size() || !Has(Record()->unlockedRims, i)) {
    UpdateCoins();
    return;
  }
  if (Record()->unlockedRims[static_cast<size_t>(i)]) {
    BusDressing::FitRims(entry->rims, i);
  } else if (GarageRules::CanAfford(SaveData::Instance->UserCoins, GarageRules::kRimsPrice)) {
    Deduct(GarageRules::kRimsPrice);
    PurchaseSound();
    UpdateCoins();
    BusDressing::FitRims(entry->rims, i);
    if (Record() != nullptr) {
      Record()->unlockedRims[static_cast<size_t>(i)] = true;
      Record()->RimsId = i;
      SaveLoadManager::SaveGame();
    }
    CheckUnlockedRims();
  } else {
    Refuse();
  }
  UpdateCoins();
}

void GarageManager::CheckUnlockedRims() {
  SaveLoadManager::LoadGame();
  const BusDataS* record = Record();
  if (record == nullptr) return;
  for (size_t b = 0; b < RimsBtns.size(); ++b) {
    if (!RimsBtns[b]) continue;
    const bool bought = b < record->unlockedRims.size() && record->unlockedRims[b];
    // A set not bought stays pressable (it is how it is bought); its badge says it costs.
    if (bought) RimsBtns[b]->interactable = true;
    ShowChild(RimsBtns[b], "Selected", false);
    ShowChild(RimsBtns[b], "Lock", !bought);
  }
}

void GarageManager::CheckCurrentRim() {
  SaveLoadManager::LoadGame();
  if (const BusDataS* record = Record()) ChangeRims(record->RimsId);
}

}  // namespace game
