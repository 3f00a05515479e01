#pragma once
// A level's bus as the garage left it: on the bus of catalogue number `busIndex` it dresses the
// body in the paint or wrap its saved record names, fits the rim set bought last, and hands the
// four ratings to the vehicle model (engine power and top speed, pull from a standstill, brake
// force, steering and grip), so an upgrade bought in the garage is felt on the road.

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "game/garage/Rims.h"

namespace engine {
class Registry;
}

namespace game {

struct BusDataS;

class GarageBus : public engine::Component {
 public:
  // Share of the bus's own figure each whole rating adds.
  static constexpr float kPowerPerRating = 0.3f;       // engine: power, so top speed and pull at speed
  static constexpr float kTorquePerRating = 0.3f;      // acceleration: torque from a standstill
  static constexpr float kBrakePerRating = 0.3f;       // brakes: brake force
  static constexpr float kSteerPerRating = 0.08f;      // handling: steering lock at low speed
  static constexpr float kFastSteerPerRating = 0.25f;  // handling: steering at speed
  static constexpr float kGripPerRating = 0.1f;        // handling: tyre grip

  int busIndex = 0;                                        // catalogue number: SaveData::busDatas[busIndex]
  std::vector<std::shared_ptr<engine::Material>> BusMats;  // the body's materials
  std::vector<glm::vec4> paints;                           // as the garage's catalogue entry
  std::vector<std::shared_ptr<engine::Texture>> wraps;
  std::shared_ptr<engine::Texture> White;
  std::vector<engine::Ref<Rims>> rims;  // entry 0: the bus's own wheels

  void Awake() override;
  void Start() override;

  // Reads the record again and applies it: the look and the driving figures.
  void ApplyGarage();

  static void Register(engine::Registry& registry);

 private:
  void Dress(const BusDataS& record);
  void Tune(const BusDataS& record);

  bool captured_ = false;
  float power_ = 0.0f, torque_ = 0.0f, brake_ = 0.0f, steer_ = 0.0f, fastSteer_ = 0.0f;
  std::vector<float> grip_;
};

}  // namespace game
