/*
 * Awake captures the vehicle's own figures, and Start then applies the saved record through
 * ApplyGarage, which can be called again later. Dress changes materials and rims, while Tune
 * writes the captured figures times a factor per rating. Tune depends on the capture, Dress does
 * not.
 */
#include "game/garage/GarageBus.h"

#include "engine/assets/AssetCodecs.h"
#include "engine/core/Registry.h"
#include "engine/render/MaterialCodec.h"
#include "game/core/SaveData.h"
#include "game/core/SaveLoadManager.h"
#include "game/garage/BusDressing.h"
#include "game/garage/GarageRules.h"
#include "packages/vehicle/VehicleController.h"
#include "packages/vehicle/VehicleWheel.h"

namespace game {

void GarageBus::Awake() {
  // The prefab's figures are the bus's own; every application starts from them, so applying twice
  // never compounds.
  auto* vehicle = gameObject().GetComponent<vehicle::VehicleController>();
  // Leaves captured_ false, which makes Tune do nothing.
  if (vehicle == nullptr) return;
  power_ = vehicle->maxEnginePower;
  torque_ = vehicle->maxEngineTorque;
  brake_ = vehicle->brakeForce;
  steer_ = vehicle->maxSteerAngle;
  fastSteer_ = vehicle->highSpeedSteerAngle;
  grip_.clear();
  // A missing wheel still gets an entry, so that grip_[i] keeps matching vehicle->wheels[i].
  for (const auto& wheel : vehicle->wheels) grip_.push_back(wheel ? wheel->grip : 0.0f);
  captured_ = true;
}

void GarageBus::Start() { ApplyGarage(); }

void GarageBus::ApplyGarage() {
  SaveLoadManager::LoadGame();
  const auto& records = SaveData::Instance->busDatas;
  // Without a record for this number the bus keeps its present look and figures.
  if (busIndex < 0 || static_cast<size_t>(busIndex) >= records.size()) return;
  const BusDataS record = records[static_cast<size_t>(busIndex)];
  Dress(record);
  Tune(record);
}

void GarageBus::Dress(const BusDataS& record) {
  const auto inRange = [](int i, size_t size) { return i >= 0 && static_cast<size_t>(i) < size; };
  // wrapsActive alone chooses between wrap and paint. An index out of range leaves the materials
  // as they are; a bad wrap does not fall back to the paint.
  if (record.wrapsActive && inRange(record.wrapsId, wraps.size()))
    BusDressing::Wrap(BusMats, wraps[static_cast<size_t>(record.wrapsId)]);
  else if (!record.wrapsActive && inRange(record.PaintId, paints.size()))
    BusDressing::Paint(BusMats, White, paints[static_cast<size_t>(record.PaintId)]);
  // A RimsId beyond the sets, such as the 7 that means none, leaves the wheels untouched.
  if (inRange(record.RimsId, rims.size())) BusDressing::FitRims(rims, record.RimsId);
}

void GarageBus::Tune(const BusDataS& record) {
  auto* vehicle = gameObject().GetComponent<vehicle::VehicleController>();
  if (vehicle == nullptr || !captured_) return;
  vehicle->maxEnginePower = power_ * GarageRules::DriveFactor(record.engine, kPowerPerRating);
  vehicle->maxEngineTorque = torque_ * GarageRules::DriveFactor(record.accerlation, kTorquePerRating);
  vehicle->brakeForce = brake_ * GarageRules::DriveFactor(record.brakes, kBrakePerRating);
  vehicle->maxSteerAngle = steer_ * GarageRules::DriveFactor(record.handling, kSteerPerRating);
  // Handling feeds three figures, each with its own share: both steering angles and the grip
  // below.
  vehicle->highSpeedSteerAngle = fastSteer_ * GarageRules::DriveFactor(record.handling, kFastSteerPerRating);
  const float grip = GarageRules::DriveFactor(record.handling, kGripPerRating);
  // Bounded by both lists, since the wheel list may have changed length after Awake.
  for (size_t i = 0; i < vehicle->wheels.size() && i < grip_.size(); ++i)
    if (vehicle->wheels[i]) vehicle->wheels[i]->grip = grip_[i] * grip;
}

void GarageBus::Register(engine::Registry& registry) {
  registry.Add<GarageBus>("GarageBus")
      .Field("busIndex", &GarageBus::busIndex)
      .Field("BusMats", &GarageBus::BusMats)
      .Field("paints", &GarageBus::paints)
      .Field("wraps", &GarageBus::wraps)
      .Field("White", &GarageBus::White)
      .Field("rims", &GarageBus::rims)
      .Op("ApplyGarage", &GarageBus::ApplyGarage);
}

}  // namespace game
