// The ActivityYard's drive-through wash: the bus that drives in is held 3 s under the sprays while
// the bar fills and a little dirt runs off each frame, then let go; it fires once. As the level's
// activity it reports the activity and leaves the bus held and turned about.

#include <cmath>

#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "game/world/activities/ActiveCarWash.h"
#include "game/world/activities/ActivityYardScene.h"

using game::ActiveCarWash;

namespace {

class DriveThrough : public activity_test::ActivityYard {
 protected:
  ActiveCarWash& Wash() { return Get<ActiveCarWash>("CarWash/Zone"); }
  void DriveIn() { Wash().OnTriggerEnter(BusCollider()); }
  float Progress() { return Get<engine::Image>("Canvas/carWashingSlider/Fill").fillAmount; }
};

}  // namespace

TEST_F(DriveThrough, HoldsTheBusThreeSecondsUnderTheSpraysAndLetsItGo) {
  Paint().SetFloat("_DirtAmount", 0.5f);
  handler->currentBusController->dirtAmount = 0.5f;
  DriveIn();
  EXPECT_TRUE(Body().isKinematic);
  EXPECT_TRUE(Shown("CarWash/Washing"));
  EXPECT_FALSE(Shown("CarWash/Idle"));
  EXPECT_TRUE(Shown("Canvas/carWashingSlider"));
  EXPECT_FALSE(Shown("Canvas/GameplayPanel"));
  EXPECT_FALSE(Get<engine::BoxCollider>("CarWash/Zone").enabled());

  RunFor(1.5);
  EXPECT_NEAR(Progress(), 0.5f, 0.02f);
  EXPECT_NEAR(Paint().GetFloat("_DirtAmount"), 0.5f - 90 * ActiveCarWash::kDirtPerFrame, 0.003f) << "per frame";
  EXPECT_TRUE(Body().isKinematic);
  RunFor(1.6);
  EXPECT_FALSE(Body().isKinematic);
  EXPECT_FALSE(Shown("CarWash/Washing"));
  EXPECT_FALSE(Shown("Canvas/carWashingSlider"));
  EXPECT_TRUE(Shown("Canvas/GameplayPanel"));
  EXPECT_EQ(handler->currentBusController->dirtAmount, 0.0f);
  // 180 frames take 0.18 of the dirt off the paint, not all of it.
  EXPECT_NEAR(Paint().GetFloat("_DirtAmount"), 0.32f, 0.005f);
  EXPECT_FALSE(Shown("Canvas/ActivityPanel")) << "not the level's activity";
  EXPECT_FALSE(Shown("CarWash/Idle"));
  RunFor(5.0);
  EXPECT_TRUE(Shown("CarWash/Idle")) << "the idle drip comes back 5 s later";
}

TEST_F(DriveThrough, FiresOnceALevel) {
  DriveIn();
  RunFor(3.2);
  Paint().SetFloat("_DirtAmount", 0.5f);
  DriveIn();  // the collider is off: no trigger would come, and a stray one changes nothing
  EXPECT_FALSE(Body().isKinematic);
  EXPECT_FALSE(Shown("CarWash/Washing"));
  RunFor(0.5);
  EXPECT_FLOAT_EQ(Paint().GetFloat("_DirtAmount"), 0.5f);
}

TEST_F(DriveThrough, AsTheLevelsActivityItReportsItAndLeavesTheBusHeldAndTurnedAbout) {
  Wash().activaty = true;
  const float yaw = Vehicle()->transform().eulerAngles().y;
  DriveIn();
  RunFor(3.2);
  EXPECT_TRUE(Shown("Canvas/ActivityPanel"));
  EXPECT_TRUE(Body().isKinematic);
  EXPECT_NEAR(std::fabs(engine::math::DeltaAngle(yaw, Vehicle()->transform().eulerAngles().y)), 180.0f, 0.5f);
  EXPECT_FALSE(Shown("Canvas/carWashingSlider"));
}
