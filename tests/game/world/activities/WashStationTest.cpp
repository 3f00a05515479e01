// The ActivityYard's manual wash bay: its entrance (an activity stop flagged as a bus wash) parks
// the bus and hands the bay to the wash button; while the button is held the gantry goes along the
// bus taking the dirt off and comes back polishing it, releasing the button freezes it, and the
// bus is let go when the gantry is home. The bay's gate rises as the bus comes up to it.

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/SoundManager.h"
#include "game/level/ObjectivePanel.h"
#include "game/world/activities/ActivityStop.h"
#include "game/world/activities/ActivityYardScene.h"
#include "game/world/activities/WashStation.h"
#include "game/world/activities/WashSystem.h"
#include "game/world/props/AnimatorActivator.h"

using game::WashStation;

namespace {

class WashBay : public activity_test::ActivityYard {
 protected:
  WashStation& Bay() { return Get<WashStation>("WashBay"); }
  game::WashSystem& Button() { return Get<game::WashSystem>("GameController"); }
  // The bus drives into the bay's mouth; the player closes the objective.
  void Enter() {
    Vehicle()->engineRunning = true;
    Vehicle()->canControl = true;
    Get<game::ActivityStop>("WashBay/Entrance").OnTriggerEnter(BusCollider());
    Get<game::ObjectivePanel>("Canvas/ObjectivePanel").StartLevel();
  }
  // Holds the wash button for `seconds` of game time, then lets go.
  void Hold(double seconds) {
    Button().Wash();
    RunFor(seconds);
    Button().Up();
  }
};

}  // namespace

TEST_F(WashBay, TheEntranceParksTheBusAndArmsTheWashButton) {
  Enter();
  EXPECT_TRUE(Body().isKinematic);
  EXPECT_FALSE(Vehicle()->engineRunning);
  EXPECT_FALSE(Vehicle()->canControl);
  EXPECT_LT(glm::distance(Vehicle()->transform().position(), At("WashBay/ParkPose")->transform().position()), 1e-3f);
  EXPECT_EQ(Button().Station.Get(), &Bay());
  EXPECT_EQ(Instruction(), "PRESS AND HOLD BUS WASH BTN");
  EXPECT_EQ(Objective(), "WASH YOUR BUS USING WASH BUTTON AND START YOUR JOURNEY");
  EXPECT_TRUE(handler->CarWashArea);
  EXPECT_FALSE(Shown("Canvas/GameplayPanel"));
  EXPECT_FALSE(Shown("Canvas/WheelInput"));
  EXPECT_TRUE(Shown("Canvas/WashingPanel")) << "the objective's button opens the wash panel";
  EXPECT_TRUE(Shown("PlayerBus/WashCam"));
  EXPECT_FALSE(Shown("WashBay/Entrance")) << "the entrance fires once";
}

TEST_F(WashBay, HoldingMovesTheGantryAndTakesTheDirtOffWhileLettingGoFreezesEverything) {
  Enter();
  RunFor(2.1);  // the bay's clip starts 2 s after the bay
  Button().Wash();
  EXPECT_TRUE(Shown("WashBay/Gantry/Washing"));
  EXPECT_FALSE(Shown("WashBay/Gantry/Idle")) << "the turning brushes take the place of the still ones";
  EXPECT_TRUE(Get<engine::AudioSource>("WashBay/Gantry").isPlaying());
  RunFor(8.0);
  Button().Up();
  EXPECT_FALSE(Shown("WashBay/Gantry/Washing"));
  EXPECT_TRUE(Shown("WashBay/Gantry/Idle"));
  const float value = Bay().currentValue, dirt = Bay().dirtAmount, filler = Button().value;
  EXPECT_NEAR(value, 8.0f * WashStation::kTravelPerSecond, 0.01f);
  EXPECT_NEAR(dirt, 0.5f - 8.0f * WashStation::kDirtPerSecond, 0.01f);
  EXPECT_NEAR(filler, 8.0f * game::WashSystem::kFillPerSecond, 0.01f);
  EXPECT_FLOAT_EQ(Paint().GetFloat("_DirtAmount"), dirt) << "the bus body shows the dirt";
  EXPECT_NEAR(At("WashBay/Gantry")->transform().localPosition().z, -6.8f + 13.6f * value, 0.05f);
  RunFor(3.0);
  EXPECT_FLOAT_EQ(Bay().currentValue, value);
  EXPECT_FLOAT_EQ(Bay().dirtAmount, dirt);
  EXPECT_FLOAT_EQ(Button().value, filler);
  Hold(4.0);
  EXPECT_NEAR(Bay().currentValue, value + 4.0f * WashStation::kTravelPerSecond, 0.01f) << "on from where it stood";
  EXPECT_NEAR(Bay().dirtAmount, dirt - 4.0f * WashStation::kDirtPerSecond, 0.01f);
}

TEST_F(WashBay, AFullWashTakesThirtyNineSecondsOfHoldingAndLetsTheBusGoCleanAndShining) {
  Enter();
  RunFor(2.1);
  Button().Wash();
  ASSERT_TRUE(RunUntil([&] { return Bay().LeftSide; }, 21.0));
  EXPECT_NEAR(Bay().dirtAmount, 0.0f, 0.01f) << "20 s out: the dirt is off";
  EXPECT_FALSE(Bay().oneTime);
  ASSERT_TRUE(RunUntil([&] { return Bay().oneTime; }, 20.0));
  EXPECT_NEAR(Button().value, 39.0f * game::WashSystem::kFillPerSecond, 0.01f) << "a second before the filler is full";
  EXPECT_NEAR(Bay().shine, 19.0f * WashStation::kShinePerSecond, 0.01f);
  EXPECT_FLOAT_EQ(Paint().GetFloat("_Shine"), Bay().shine);
  EXPECT_EQ(Objective(), "BUS WASHING HAS BEEN DONE NOW YOU CAN MOVE FORWARD");
  EXPECT_TRUE(Shown("Canvas/ObjectivePanel"));
  EXPECT_FALSE(Body().isKinematic);
  EXPECT_TRUE(Vehicle()->engineRunning);
  EXPECT_TRUE(Vehicle()->canControl);
  EXPECT_FALSE(handler->CarWashArea);
  EXPECT_FALSE(Shown("Canvas/WashingPanel"));
  EXPECT_FALSE(Shown("PlayerBus/WashCam"));
  EXPECT_TRUE(Shown("Canvas/GameplayPanel"));
  EXPECT_FALSE(Shown("Canvas/InstructionPanel"));
  EXPECT_FALSE(Shown("WashBay/Gantry/Washing"));
  EXPECT_FALSE(Get<engine::AudioSource>("WashBay/Gantry").isPlaying()) << "no release comes once the panel is gone";

  // The button is still down (its panel went with it): nothing more happens.
  const float shine = Bay().shine, value = Bay().currentValue;
  RunFor(2.0);
  EXPECT_FLOAT_EQ(Bay().shine, shine);
  EXPECT_FLOAT_EQ(Bay().currentValue, value);
}

TEST_F(WashBay, AnOutwardPassThatStartsAtTheFarEndTurnsBackAtOnceWithoutTouchingTheDirt) {
  struct Case {
    float start;
  };
  for (const Case& c : std::vector<Case>{{1.0f}, {1.5f}}) {
    Bay().LeftSide = false;
    Bay().currentValue = c.start;
    Bay().dirtAmount = 0.4f;
    Paint().SetFloat("_DirtAmount", 0.4f);
    Bay().Wash();
    EXPECT_TRUE(Bay().LeftSide) << c.start;
    EXPECT_FLOAT_EQ(Bay().dirtAmount, 0.4f) << c.start;
    EXPECT_FLOAT_EQ(Paint().GetFloat("_DirtAmount"), 0.4f) << c.start;
  }
}

TEST_F(WashBay, TheGateStaysDownForACarAndRisesWithADoorSoundAsTheBusComesUp) {
  auto& zone = Get<game::AnimatorActivator>("WashBay/GateZone");
  const auto boom = [&] { return At("WashBay/Gate/Boom")->transform().localEulerAngles().z; };
  // The gate's own emitters: the door sound the animation's event asks for.
  const auto sounding = [&] {
    int count = 0;
    for (auto* source : te->world().FindObjectsOfType<engine::AudioSource>())
      if (source->gameObject().name() == "Sounds(Clone)" && source->clip == game::SoundManager::Instance->OpenDoor &&
          source->gameObject().activeInHierarchy())
        ++count;
    return count;
  };
  engine::GameObject& car = te->world().CreateObject("Car");
  car.SetTag("Traffic");
  zone.OnTriggerEnter(car.AddComponent<engine::BoxCollider>());
  RunFor(1.0);
  EXPECT_FALSE(Get<engine::Animator>("WashBay/Gate").enabled());
  EXPECT_NEAR(boom(), 0.0f, 0.01f) << "down across the lane";
  const int before = sounding();

  zone.OnTriggerEnter(BusCollider());
  EXPECT_TRUE(Get<engine::Animator>("WashBay/Gate").enabled());
  RunFor(0.2);
  EXPECT_EQ(sounding(), before + 1) << "the gate's sound, once";
  EXPECT_GT(boom(), 1.0f);
  EXPECT_LT(boom(), 80.0f) << "still rising";
  RunFor(1.5);
  EXPECT_NEAR(boom(), 82.0f, 0.5f) << "up, and it stays up";
  EXPECT_EQ(sounding(), before + 1);
}
