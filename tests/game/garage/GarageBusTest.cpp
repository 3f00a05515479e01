// A level's bus as the garage left it: the ratings reach the vehicle model, the look the record
// names is put on the body.

#include "game/garage/GarageBus.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "game/core/SaveData.h"
#include "game/core/SaveLoadManager.h"
#include "packages/vehicle/VehicleController.h"
#include "packages/vehicle/VehicleWheel.h"
#include "support/TestEngine.h"

namespace {

// Each test saves a bus record, wakes a bus that reads it, and compares the vehicle and body
// material with what they were before. LevelBus does the set-up in a fixed order: record to file,
// vehicle and wheels, a copy of the untouched figures, then GarageBus and activation. Expected
// values are factors on those copied figures, so the tests do not depend on the vehicle's default
// numbers.
struct Figures {
  float power, torque, brake, steer, fastSteer;
};

// A level bus of catalogue number 1 (paints red and blue, wraps none and one texture) whose
// saved record is `record`, woken as the level activates it.
struct LevelBus {
  explicit LevelBus(game::BusDataS record) {
    auto& saved = game::SaveData::Instance->busDatas;
    // Two records are made so that index 1, the bus under test, exists.
    saved.assign(2, game::BusDataS());
    saved[1] = record;
    game::SaveLoadManager::SaveGame();
    // Changed in memory only: the bus reads what the save file holds.
    saved[1].engine = 99.0f;
    engine::GameObject& object = te->world().CreateObject("Bus");
    object.SetActive(false);
    vehicle = &object.AddComponent<vehicle::VehicleController>();
    for (const char* name : {"Front", "Rear"}) {
      auto& wheel = te->world().CreateObject(name, &object.transform()).AddComponent<vehicle::VehicleWheel>();
      wheel.grip = 1.1f;
      vehicle->wheels.push_back(&wheel);
    }
    // Taken before GarageBus is added, so these are the vehicle's own figures with no rating in
    // them.
    base = {vehicle->maxEnginePower, vehicle->maxEngineTorque, vehicle->brakeForce, vehicle->maxSteerAngle,
            vehicle->highSpeedSteerAngle};
    bus = &object.AddComponent<game::GarageBus>();
    bus->busIndex = 1;
    body = std::make_shared<engine::Material>("Body");
    bus->BusMats = {body};
    bus->paints = {{1, 0, 0, 1}, {0, 0, 1, 1}};
    wrap = std::make_shared<engine::Texture>();
    bus->wraps = {nullptr, wrap};
    // Activation comes after the index, materials, paints and wraps are set, because the bus
    // applies the record when it wakes.
    object.SetActive(true);
    te.Frames(1);
  }

  testing_support::TestEngine te;
  vehicle::VehicleController* vehicle = nullptr;
  Figures base{};
  game::GarageBus* bus = nullptr;
  std::shared_ptr<engine::Material> body;
  std::shared_ptr<engine::Texture> wrap;
};

game::BusDataS Rated(float engineRating, float brakes, float accerlation, float handling) {
  game::BusDataS record;
  record.engine = engineRating;
  record.brakes = brakes;
  record.accerlation = accerlation;
  record.handling = handling;
  return record;
}

}  // namespace

// Engine, brakes and acceleration each add 0.3 of the base figure per rating point: brakes at 2
// give 1.6 and acceleration at 0.5 gives 1.15. An engine rating of 5 counts as 2, hence 1.6.
// Handling alone touches three figures: both steering angles and the wheel grip.
TEST(GarageBus, EachRatingChangesItsOwnPartOfTheDrivingModel) {
  struct Case {
    const char* name;
    game::BusDataS record;
    float power, torque, brake, steer, fastSteer, grip;  // factors on the bus's own figures
  };
  const Case cases[] = {
      {"untouched", Rated(0, 0, 0, 0), 1, 1, 1, 1, 1, 1},
      {"engine", Rated(1, 0, 0, 0), 1.3f, 1, 1, 1, 1, 1},
      {"brakes", Rated(0, 2, 0, 0), 1, 1, 1.6f, 1, 1, 1},
      {"acceleration", Rated(0, 0, 0.5f, 0), 1, 1.15f, 1, 1, 1, 1},
      {"handling", Rated(0, 0, 0, 1), 1, 1, 1, 1.08f, 1.25f, 1.1f},
      {"past the cap counts as the cap", Rated(5, 0, 0, 0), 1.6f, 1, 1, 1, 1, 1},
  };
  for (const Case& c : cases) {
    LevelBus s(c.record);
    EXPECT_NEAR(s.vehicle->maxEnginePower, s.base.power * c.power, 1e-2f) << c.name;
    EXPECT_NEAR(s.vehicle->maxEngineTorque, s.base.torque * c.torque, 1e-2f) << c.name;
    EXPECT_NEAR(s.vehicle->brakeForce, s.base.brake * c.brake, 1.0f) << c.name;
    EXPECT_NEAR(s.vehicle->maxSteerAngle, s.base.steer * c.steer, 1e-3f) << c.name;
    EXPECT_NEAR(s.vehicle->highSpeedSteerAngle, s.base.fastSteer * c.fastSteer, 1e-3f) << c.name;
    for (const auto& wheel : s.vehicle->wheels) EXPECT_NEAR(wheel->grip, 1.1f * c.grip, 1e-4f) << c.name;
  }
}

// Two more calls must leave power at 1.3 times the base. Scaling the current value each time would
// compound it to about 2.2 times.
TEST(GarageBus, ApplyingAgainStartsFromTheBusesOwnFigures) {
  LevelBus s(Rated(1, 1, 1, 1));
  const float power = s.vehicle->maxEnginePower;
  EXPECT_NEAR(power, s.base.power * 1.3f, 1e-2f);
  s.bus->ApplyGarage();
  s.bus->ApplyGarage();
  EXPECT_FLOAT_EQ(s.vehicle->maxEnginePower, power);
}

TEST(GarageBus, TheBodyWearsThePaintOrTheWrapTheRecordNames) {
  game::BusDataS painted;
  painted.wrapsActive = false;
  painted.PaintId = 1;
  LevelBus s(painted);
  EXPECT_EQ(s.body->color, glm::vec4(0, 0, 1, 1));

  game::BusDataS wrapped;
  // wrapsActive keeps its default here, and that default has to select the wrap over the paint.
  wrapped.wrapsId = 1;
  game::SaveData::Instance->busDatas[1] = wrapped;
  // ApplyGarage works from the saved record, so the new look has to be in the file before the
  // call.
  game::SaveLoadManager::SaveGame();
  s.bus->ApplyGarage();
  EXPECT_EQ(s.body->mainTexture, s.wrap);
  // The blue left by the paint must give way to white, or it would tint the wrap's texture.
  EXPECT_EQ(s.body->color, glm::vec4(1.0f));
}
