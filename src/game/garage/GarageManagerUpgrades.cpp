// GarageManager: the four ratings, raised in paid steps, and their bars.
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Registry.h"
#include "game/core/SaveData.h"
#include "game/core/SaveLoadManager.h"
#include "game/garage/GarageManager.h"
#include "game/garage/GarageRules.h"

namespace game {

namespace {

// Returns a pointer into the record itself, so writing through it changes the rating that gets
// saved. The names must match exactly, including the spelling "Accerlation"; another name gives
// null.
float* Rating(BusDataS& record, const std::string& type) {
  if (type == "Engine") return &record.engine;
  if (type == "Handling") return &record.handling;
  if (type == "Brakes") return &record.brakes;
  if (type == "Accerlation") return &record.accerlation;
  return nullptr;
}

// The rating goes to the bar unscaled, so 1.0 here is what Percent shows as 100%.
void Fill(const engine::Ref<engine::Image>& bar, float value) {
  if (bar) bar->fillAmount = value;
}

void Percent(const engine::Ref<engine::Text>& text, float value) {
  // Rounds to the nearest whole number: 0.456 gives 46%, where a plain cast would cut it to 45%.
  if (text) text->text = std::to_string(static_cast<long>(std::lround(value * 100.0f))) + "%";
}

}  // namespace

// Only stores the type without checking it; an unknown name is turned down later, when Upgrade
// looks it up through Rating.
void GarageManager::OperUpgradePanel(const std::string& s) {
  ButtonSound();
  currentUpgradeType = s;
}

// One button serves two purposes: while the side bar is active a press buys a step of the chosen
// type, otherwise it opens the tab.
void GarageManager::Upgrade() {
  if (UpgradationSideBar && UpgradationSideBar->activeSelf()) {
    Upgrade(currentUpgradeType);
    return;
  }
  // This also activates the side bar, so the next press takes the buying branch above. Nothing is
  // bought on this path.
  ChangeOptionsUi("Upgrades");
  // Preselects a valid type, so a press that follows directly has a rating to raise.
  OperUpgradePanel("Engine");
}

// Tests the record, the type, the cap and the coins before it changes anything, so an early return
// leaves both rating and balance as they were. Only a lack of coins is reported to the player; the
// other cases return silently.
void GarageManager::Upgrade(const std::string& type) {
  BusDataS* record = Record();
  if (record == nullptr) return;
  float* rating = Rating(*record, type);
  if (rating == nullptr) return;
  // A full rating takes no more steps: past the cap the coins would buy no difference.
  if (!GarageRules::CanRaise(*rating)) return;
  if (!GarageRules::CanAfford(SaveData::Instance->UserCoins, GarageRules::kUpgradePrice)) {
    Refuse();
    return;
  }
  *rating = GarageRules::Raised(*rating);
  // Must come after the rating is raised: CheckUpgradeValues loads the save again, and a step not
  // yet saved could be lost there.
  Deduct(GarageRules::kUpgradePrice);  // saves the new rating with the balance
  CheckUpgradeValues();
}

// Refreshes the bars and texts from the saved record. It also runs when another bus is shown,
// through CheckUnlocekdBus.
void GarageManager::CheckUpgradeValues() {
  SaveLoadManager::LoadGame();
  // Looked up after the load, because loading may replace the records and leave an earlier pointer
  // dangling.
  const BusDataS* record = Record();
  if (record == nullptr) return;
  // Each rating fills two bars, and further down one percentage text, so a new rating needs all
  // three as well as a name in Rating.
  Fill(EngineSpecValue, record->engine);
  Fill(EngineVaue, record->engine);
  Fill(BrakeSpecValue, record->brakes);
  Fill(BrakeValue, record->brakes);
  Fill(HandlingSpecValue, record->handling);
  Fill(HandlingValue, record->handling);
  Fill(AccerlationSpecValue, record->accerlation);
  Fill(Accerlationvalue, record->accerlation);
  Percent(EnginePer, record->engine);
  Percent(BrakePer, record->brakes);
  Percent(HandlingPer, record->handling);
  Percent(AccerlationPer, record->accerlation);
}

// The two Upgrade overloads need separate names here, and a bare &G::Upgrade would be ambiguous.
// The one without arguments is wrapped in a lambda as "Upgrade", and the one taking a type is
// picked by a cast as "UpgradeType".
void GarageManager::Register(engine::Registry& registry) {
  using G = GarageManager;
  registry.Add<GarageManager>("GarageManager")
      .Field("buses", &G::buses)
      .Field("currentBus", &G::currentBus)
      .Field("currentUpgradeType", &G::currentUpgradeType)
      .Field("changeAngle", &G::changeAngle)
      .Field("resetAngle", &G::resetAngle)
      .Field("lastCamPos", &G::lastCamPos)
      .Field("lastRotPos", &G::lastRotPos)
      .Field("PaintsOptions", &G::PaintsOptions)
      .Field("RimsOptions", &G::RimsOptions)
      .Field("WrapsOptions", &G::WrapsOptions)
      .Field("PaintBtn", &G::PaintBtn)
      .Field("RimBtn", &G::RimBtn)
      .Field("WrapBtn", &G::WrapBtn)
      .Field("UpgradeBtn", &G::UpgradeBtn)
      .Field("PaintsBtns", &G::PaintsBtns)
      .Field("RimsBtns", &G::RimsBtns)
      .Field("NextBtn", &G::NextBtn)
      .Field("PreBtn", &G::PreBtn)
      .Field("RimCamAngle", &G::RimCamAngle)
      .Field("mainCam", &G::mainCam)
      .Field("UpgradationSideBar", &G::UpgradationSideBar)
      .Field("upgradeText", &G::upgradeText)
      .Field("EngineVaue", &G::EngineVaue)
      .Field("BrakeValue", &G::BrakeValue)
      .Field("HandlingValue", &G::HandlingValue)
      .Field("Accerlationvalue", &G::Accerlationvalue)
      .Field("EngineSpecValue", &G::EngineSpecValue)
      .Field("BrakeSpecValue", &G::BrakeSpecValue)
      .Field("HandlingSpecValue", &G::HandlingSpecValue)
      .Field("AccerlationSpecValue", &G::AccerlationSpecValue)
      .Field("EnginePer", &G::EnginePer)
      .Field("BrakePer", &G::BrakePer)
      .Field("HandlingPer", &G::HandlingPer)
      .Field("AccerlationPer", &G::AccerlationPer)
      .Field("UpgradeBtnSpec", &G::UpgradeBtnSpec)
      .Field("BuyBtn", &G::BuyBtn)
      .Field("busPrice", &G::busPrice)
      .Field("coins", &G::coins)
      .Op("SetFirstTimeBusData", &G::SetFirstTimeBusData)
      .Op("Pre", &G::Pre)
      .Op("Next", &G::Next)
      .Op("SelectBus", &G::SelectBus)
      .Op("BuyBus", &G::BuyBus)
      .Op("ChangeBusPaint", &G::ChangeBusPaint)
      .Op("CheckCurrentPaint", &G::CheckCurrentPaint)
      .Op("ChangeWrap", &G::ChangeWrap)
      .Op("ChangeRims", &G::ChangeRims)
      .Op("ChangeOptionsUi", &G::ChangeOptionsUi)
      .Op("OperUpgradePanel", &G::OperUpgradePanel)
      .Op("Upgrade", std::function<void(G&)>([](G& g) { g.Upgrade(); }))
      .Op("UpgradeType", static_cast<void (G::*)(const std::string&)>(&G::Upgrade))
      .Op("CheckUpgradeValues", &G::CheckUpgradeValues)
      .Op("CheckCurrentBus", &G::CheckCurrentBus)
      .Op("CheckUnlocekdBus", &G::CheckUnlocekdBus)
      .Op("CheckUnlockedPaints", &G::CheckUnlockedPaints)
      .Op("CheckUnlockedRims", &G::CheckUnlockedRims)
      .Op("CheckCurrentRim", &G::CheckCurrentRim)
      .Op("HideAllBuses", &G::HideAllBuses)
      .Op("OffAllOptions", &G::OffAllOptions)
      .Op("CamResetDone", &G::CamResetDone);
}

}  // namespace game
