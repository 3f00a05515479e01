// The tyre blast and the tyre change on the shipped RoadsideYard level, on its own bus with its own
// physics: the burst lowers the front left corner, leans the bus onto it and pulls it to the left;
// once the whole chain of tyre buttons has been pressed through the scene's wiring the spare runs
// on the full radius and grip, the suspension is back where it was, and the bus sits level and
// drives straight again.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/level/GameHandler.h"
#include "game/world/activities/TireBlast.h"
#include "game/world/activities/TireFlatArea.h"
#include "packages/vehicle/PlayerDriver.h"
#include "packages/vehicle/VehicleController.h"
#include "packages/vehicle/VehicleWheel.h"
#include "support/TestEngine.h"

namespace {

constexpr float kFrame = 0.02f;

struct Yard {
  testing_support::TestEngine te;
  vehicle::VehicleController* bus = nullptr;
  vehicle::VehicleWheel* frontLeft = nullptr;

  Yard() {
    te->scenes().LoadScene("RoadsideYard");
    Seconds(2.5f);  // past the level's start-up and its loading screen
    bus = vehicle::VehicleController::ActivePlayer(te->world());
    if (bus == nullptr || bus->wheels.empty()) return;
    frontLeft = bus->wheels[0].Get();
    // The test drives: the on-screen pedals would write over the controls every step.
    if (auto* driver = bus->gameObject().GetComponent<vehicle::PlayerDriver>()) driver->SetEnabled(false);
  }

  void Seconds(float seconds) { te->RunFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
  engine::GameObject* Object(const std::string& path) const { return te.engine->world().FindByPath(path); }
  bool Shown(const std::string& path) const {
    engine::GameObject* object = Object(path);
    return object != nullptr && object->activeInHierarchy();
  }
  void Tap(const std::string& path) {
    engine::GameObject* object = Object(path);
    ASSERT_NE(object, nullptr) << path;
    auto* button = object->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << path;
    ASSERT_TRUE(button->Press()) << path << " did not take the tap";
  }
  template <class Done>
  bool RunUntil(Done done, float limit) {
    for (float t = 0.0f; t < limit; t += kFrame) {
      if (done()) return true;
      te->RunFrames(1, kFrame);
    }
    return done();
  }
  // The bus entering a zone's trigger, as the physics reports it.
  template <class Zone>
  void Enter(const std::string& path) {
    engine::GameObject* zone = Object(path);
    ASSERT_NE(zone, nullptr) << path;
    ASSERT_NE(zone->GetComponent<Zone>(), nullptr) << path;
    auto* collider = bus->gameObject().GetComponent<engine::Collider>();
    ASSERT_NE(collider, nullptr);
    zone->GetComponent<Zone>()->OnTriggerEnter(*collider);
  }

  // Degrees the bus leans onto its left side (its right side up).
  float LeanLeft() const { return glm::degrees(std::asin(bus->transform().right().y)); }
  float Heading() const {
    const glm::vec3 f = bus->transform().forward();
    return glm::degrees(std::atan2(f.x, f.z));
  }
  // Drives off from a standstill, the wheel held straight, and returns the degrees the heading
  // turned (negative: to the left); then brakes to a stop.
  float HeadingChangeDrivingStraight() {
    const float before = Heading();
    vehicle::VehicleControls go;
    go.throttle = 0.5f;
    for (float t = 0.0f; t < 6.0f; t += kFrame) {
      bus->controls = go;
      te->RunFrames(1, kFrame);
    }
    float turned = Heading() - before;
    if (turned > 180.0f) turned -= 360.0f;
    if (turned < -180.0f) turned += 360.0f;
    vehicle::VehicleControls stop;
    stop.brake = 1.0f;
    for (float t = 0.0f; t < 5.0f; t += kFrame) {
      bus->controls = stop;
      te->RunFrames(1, kFrame);
    }
    return turned;
  }
};

}  // namespace

TEST(RoadsideYardTyre, TheBurstLowersAndPullsAndTheSpareSetsTheBusLevelAndStraightAgain) {
  Yard s;
  ASSERT_NE(s.bus, nullptr);
  ASSERT_NE(s.frontLeft, nullptr);
  game::GameHandler* level = game::GameHandler::Instance.Get();
  ASSERT_NE(level, nullptr);
  s.Tap("Canvas/WheelInput/EngineBtn");
  s.Seconds(1.5f);
  ASSERT_TRUE(s.bus->engineRunning);
  const float radius = s.frontLeft->EffectiveRadius();
  const float suspension = s.frontLeft->suspensionDistance;
  const float soundLean = s.LeanLeft();
  const float soundTurn = s.HeadingChangeDrivingStraight();
  EXPECT_NEAR(soundTurn, 0.0f, 0.5f) << "a sound bus drives straight";

  // ---- The burst ----
  s.Enter<game::TireBlast>("Zones/TireBlast");
  s.Seconds(2.0f);
  ASSERT_TRUE(s.frontLeft->deflated);
  EXPECT_NEAR(s.frontLeft->EffectiveRadius(), radius - s.frontLeft->deflatedRadiusLoss, 1e-4f);
  EXPECT_GT(s.LeanLeft(), soundLean + 0.5f) << "onto the flat corner";
  EXPECT_LT(s.HeadingChangeDrivingStraight(), -1.0f) << "a flat front left pulls to the left";

  // ---- The change, through the buttons ----
  s.Enter<game::TireFlatArea>("Zones/TyreChange");
  ASSERT_TRUE(s.RunUntil([&] { return s.Shown("Canvas/ChangeTireUi/JackBtn"); }, 3.0f));
  s.Tap("Canvas/ChangeTireUi/JackBtn");
  ASSERT_TRUE(s.Shown("Canvas/ChangeTireUi/JackControlBtn"));
  s.Seconds(1.0f);
  for (int pump = 0; pump < 10; ++pump) {
    s.Tap("Canvas/ChangeTireUi/JackControlBtn");
    s.Seconds(1.1f);
  }
  EXPECT_NEAR(s.frontLeft->suspensionDistance, suspension + 0.3f, 1e-3f);
  ASSERT_TRUE(s.RunUntil([&] { return s.Shown("Canvas/ChangeTireUi/DrillBtn"); }, 10.0f)) << "lifted";
  s.Tap("Canvas/ChangeTireUi/DrillBtn");
  ASSERT_TRUE(s.RunUntil([&] { return s.Shown("Canvas/ChangeTireUi/ChangeTireBtn"); }, 4.0f));
  s.Tap("Canvas/ChangeTireUi/ChangeTireBtn");
  ASSERT_TRUE(s.RunUntil([&] { return level->flatTireChanged && s.Shown("Canvas/ChangeTireUi/ChangeTireBtn"); }, 4.0f))
      << "the flat is off";
  EXPECT_TRUE(s.frontLeft->deflated) << "the flat is off, the spare not on yet";
  s.Tap("Canvas/ChangeTireUi/ChangeTireBtn");
  ASSERT_TRUE(s.RunUntil([&] { return s.Shown("Canvas/ChangeTireUi/JackBtn"); }, 4.0f)) << "the spare is on";
  EXPECT_FALSE(s.frontLeft->deflated);
  EXPECT_FLOAT_EQ(s.frontLeft->EffectiveRadius(), radius);
  EXPECT_FLOAT_EQ(s.frontLeft->EffectiveGrip(), s.frontLeft->grip);
  s.Tap("Canvas/ChangeTireUi/JackBtn");
  ASSERT_TRUE(s.RunUntil([&] { return s.Shown("Canvas/GameplayPanel") && !s.Shown("Canvas/ChangeTireUi"); }, 4.0f));

  // ---- Back on the road ----
  EXPECT_FLOAT_EQ(s.frontLeft->suspensionDistance, suspension) << "the jack left no lift behind";
  EXPECT_TRUE(s.bus->engineRunning);
  s.Seconds(2.0f);
  EXPECT_NEAR(s.LeanLeft(), soundLean, 0.15f) << "level again";
  EXPECT_NEAR(s.HeadingChangeDrivingStraight(), soundTurn, 0.5f) << "straight again";
  EXPECT_FALSE(s.frontLeft->deflated);
}
