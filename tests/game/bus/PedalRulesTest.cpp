// The game's rules on the on-screen pedals: a press starts a stopped engine, the brake cancels
// cruise control and lights the brake lights while held, cruise control holds the accelerator.

#include "game/level/CabinTestScene.h"

namespace {

class PedalRules : public cabin_test::CabinScene {
 protected:
  vehicle::PedalButton& Gas() { return *Handler().GasBtn; }
  vehicle::PedalButton& Brake() { return *Handler().BreakBtn; }
  bool BrakeLightsOn() { return bus->BrakeLights->activeSelf(); }
  void CruiseOn() {
    SetEngine(true);
    Handler().EnableClusterCOntrol();
    ASSERT_TRUE(Handler().clusterControlEnabled);
  }
};

}  // namespace

TEST_F(PedalRules, EitherPedalStartsAStoppedEngineAndStaysPressed) {
  for (bool accelerator : {true, false}) {
    SCOPED_TRACE(accelerator ? "accelerator" : "brake");
    SetEngine(false);
    vehicle::PedalButton& pedal = accelerator ? Gas() : Brake();
    pedal.Press();
    EXPECT_TRUE(pedal.pressing);
    RunFor(1.1);  // the engine button's animation
    EXPECT_TRUE(Vehicle()->engineRunning);
    EXPECT_TRUE(pedal.pressing);
    pedal.Release();
    EXPECT_FALSE(pedal.pressing);
  }
}

TEST_F(PedalRules, APressWithTheEngineRunningOnlyPresses) {
  SetEngine(true);
  Gas().Press();
  RunFor(1.1);
  // A start-stop press would have switched the running engine off by now.
  EXPECT_TRUE(Vehicle()->engineRunning);
  EXPECT_TRUE(Gas().pressing);
  EXPECT_EQ(Handler().EngineBtn->transform().GetChild(0).GetChild(2).gameObject().GetComponent<engine::Text>()->text,
            "Start");
}

TEST_F(PedalRules, TheBrakeCancelsCruiseControlAndLightsTheBrakeLightsUntilReleased) {
  CruiseOn();
  Brake().Press();
  EXPECT_FALSE(Handler().clusterControlEnabled);
  EXPECT_FLOAT_EQ(Vehicle()->maxspeed, 220.0f);
  EXPECT_TRUE(Brake().pressing);
  EXPECT_TRUE(BrakeLightsOn());
  te.Frames(2);
  EXPECT_FALSE(Gas().pressing);  // no longer held by cruise control
  Brake().Release();
  EXPECT_FALSE(Brake().pressing);
  EXPECT_FALSE(BrakeLightsOn());
}

TEST_F(PedalRules, TheBrakeCancelsCruiseControlEvenWithTheEngineStopped) {
  CruiseOn();
  SetEngine(false);  // an activity took control meanwhile
  Brake().Press();
  EXPECT_FALSE(Handler().clusterControlEnabled);
  RunFor(1.1);
  EXPECT_TRUE(Vehicle()->engineRunning);  // and the press started the engine
  EXPECT_FALSE(Gas().pressing);
}

TEST_F(PedalRules, CruiseControlHoldsTheAcceleratorAfterTheFingerLifts) {
  CruiseOn();
  Gas().Press();
  Gas().Release();
  EXPECT_FALSE(Gas().pressing);
  te.Frames(1);
  EXPECT_TRUE(Gas().pressing);
  te.Frames(30);
  EXPECT_TRUE(Gas().pressing);
  EXPECT_GT(Gas().input, 0.9f);  // the package turns the held pedal into full throttle
  Handler().EnableClusterCOntrol();
  te.Frames(1);
  EXPECT_FALSE(Gas().pressing);
}

TEST_F(PedalRules, TheBrakePedalIsNeverHeldByCruiseControl) {
  CruiseOn();
  te.Frames(2);
  EXPECT_FALSE(Brake().pressing);
  EXPECT_FALSE(BrakeLightsOn());
}
