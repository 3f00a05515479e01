// The railway crossing with its train's pass, the announcement, the traffic thinning and the
// accident warning on a small road scene: how long the bus is held, what fires once and what fires
// on every entry.

#include <string>

#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "game/world/roadrules/AccidentPopUp.h"
#include "game/world/roadrules/ActiveTrainArea.h"
#include "game/world/roadrules/DecreaseTraffic.h"
#include "game/world/roadrules/RoadRulesAnimations.h"
#include "game/world/roadrules/RoadRulesTestScene.h"
#include "game/world/roadrules/TrainActivator.h"
#include "game/world/roadrules/TrainPass.h"
#include "packages/traffic/TrafficStopLine.h"
#include "packages/traffic/TrafficSystem.h"

using game::RoadRulesAnimations;
using game::RoadRulesScreen;
using roadrules_test::RoadWorld;

namespace {

// A crossing with two barriers, bells, a train sound and, if asked for, a pass. With `withPass`
// false, `train`, `passAnim` and `pass` stay null and the crossing is given no train, so such a
// test must not touch them.
struct Crossing : RoadWorld {
  explicit Crossing(bool withPass = true) {
    auto& library = te->assets().animations();
    for (int i = 0; i < 2; ++i) {
      engine::GameObject& barrier = Make("Barrier" + std::to_string(i));
      // The animator sits on the barrier and the angle is read from this child, so a test sees
      // what the animation did to the boom, not just which state was asked for.
      booms[i] = &Make("Boom").transform();
      booms[i]->SetParent(&barrier.transform(), false);
      sticks[i] = &barrier.AddComponent<engine::Animator>();
      sticks[i]->controller = library.FindController(RoadRulesAnimations::kCrossingBarrier);
    }
    crossing = &Make("Crossing").AddComponent<game::TrainActivator>();
    crossing->trainStick1 = sticks[0];
    crossing->trainStick2 = sticks[1];
    crossing->ringsSound = &Make("Bells").AddComponent<engine::AudioSource>();
    crossing->TrainSound = &Make("TrainSound").AddComponent<engine::AudioSource>();
    // Both sources carry the same clip, so the tests tell bells and train apart by their source
    // and not by the clip's name.
    crossing->ringsSound->clip = game::SoundManager::Instance->TrainJunction;
    crossing->TrainSound->clip = game::SoundManager::Instance->TrainJunction;
    line = &Make("StopLine").AddComponent<traffic::TrafficStopLine>();
    if (withPass) {
      engine::GameObject& passObject = Make("Pass");
      train = &Make("Train").transform();
      train->SetParent(&passObject.transform(), false);
      passAnim = &passObject.AddComponent<engine::Animator>();
      passAnim->controller = library.FindController(RoadRulesAnimations::kTrainPass);
      // The train's animator waits switched off; its enabled() is how the test sees that the train
      // has started.
      passAnim->SetEnabled(false);
      pass = &passObject.AddComponent<game::TrainPass>();
      pass->crossing = crossing;
      pass->barriers = {sticks[0], sticks[1]};
      pass->stopLines = {line};
      crossing->train = passAnim;
    }
    // A screen that was not set counts as hidden, so the panel is put up first. Otherwise its
    // disappearance on entry could not be seen.
    level->shown[RoadRulesScreen::GameplayPanel] = true;
    te.Frames(1);
  }
  bool Held() const { return body->isKinematic; }
  float Boom(int i) const { return booms[i]->localEulerAngles().z; }

  engine::Transform* booms[2] = {nullptr, nullptr};
  engine::Animator* sticks[2] = {nullptr, nullptr};
  game::TrainActivator* crossing = nullptr;
  traffic::TrafficStopLine* line = nullptr;
  engine::Transform* train = nullptr;
  engine::Animator* passAnim = nullptr;
  game::TrainPass* pass = nullptr;
};

}  // namespace

// Follows one pass from entry to reopening, with the times built from the animation constants so
// that they move along with a changed clip length.
TEST(RailwayCrossing, HoldsTheBusForTheWholePassAndLetsItGoAtTheEnd) {
  Crossing s;
  EXPECT_NEAR(s.Boom(0), RoadRulesAnimations::kRaisedAngle, 0.5f) << "open for the road until a train comes";
  s.crossing->OnTriggerEnter(*s.busCollider);
  EXPECT_TRUE(s.Held());
  EXPECT_FALSE(s.level->Shown(RoadRulesScreen::GameplayPanel));
  EXPECT_TRUE(s.crossing->ringsSound->isPlaying());
  s.RunFor(1.9);
  EXPECT_FALSE(s.passAnim->enabled()) << "the train starts 2 s after the bus drove in";
  s.RunFor(0.2);
  EXPECT_TRUE(s.passAnim->enabled());
  EXPECT_TRUE(s.crossing->TrainSound->isPlaying());
  // One full swing and 0.2 s to spare, so the boom is at rest when its angle is read.
  s.RunFor(RoadRulesAnimations::kCrossingSwingSeconds + 0.2);
  EXPECT_TRUE(s.pass->passing);
  EXPECT_TRUE(s.line->closed);
  EXPECT_NEAR(s.Boom(1), 0.0f, 0.5f) << "both barriers down while the train passes";
  // With P for kPassSeconds, the runs so far add up to P + 1.3 s after the entry. The train
  // started at 2 s and so ends at P + 2 s. The next 1.2 s reach P + 2.5 s, just beyond the end.
  s.RunFor(RoadRulesAnimations::kPassSeconds - RoadRulesAnimations::kCrossingSwingSeconds - 1.0);
  EXPECT_TRUE(s.Held()) << "still held a second before the pass ends";
  EXPECT_GT(s.train->localPosition().x, 0.0f) << "the train is past the road";
  s.RunFor(1.2);
  EXPECT_FALSE(s.Held());
  EXPECT_TRUE(s.level->Shown(RoadRulesScreen::GameplayPanel));
  EXPECT_FALSE(s.line->closed);
  s.RunFor(RoadRulesAnimations::kCrossingSwingSeconds + 0.2);
  EXPECT_NEAR(s.Boom(0), RoadRulesAnimations::kRaisedAngle, 0.5f);
}

// The end of the pass is what frees the bus. With no pass it is still held after 30 s, until
// OpenStick is called by hand. A car entering first does not use up the crossing's one firing.
TEST(RailwayCrossing, FiresOnceALevelAndABusLeftWithoutAPassStaysHeld) {
  Crossing s(false);
  s.crossing->OnTriggerEnter(s.Car());
  EXPECT_FALSE(s.crossing->oneTime) << "only the bus sets the crossing off";
  s.crossing->OnTriggerEnter(*s.busCollider);
  s.RunFor(30.0);
  EXPECT_TRUE(s.Held()) << "nothing ends a pass that never runs";
  s.crossing->OpenStick();
  EXPECT_FALSE(s.Held());
  // Silenced by hand, so bells heard after the second entry could only have been started by it.
  s.crossing->ringsSound->Stop();
  s.crossing->OnTriggerEnter(*s.busCollider);
  EXPECT_FALSE(s.Held()) << "a second drive through does nothing";
  EXPECT_FALSE(s.crossing->ringsSound->isPlaying());
}

// Two entries by the bus must give two sounds and two warnings, which a once-only zone would not.
// The cars that follow must add nothing to the counts.
TEST(RoadsideWarnings, AnnouncementsAndAccidentWarningsFireOnEveryEntryAndThinningSetsFiveCars) {
  RoadWorld s;
  auto& announce = s.Make("Announce").AddComponent<game::ActiveTrainArea>();
  auto& accident = s.Make("Accident").AddComponent<game::AccidentPopUp>();
  auto& thin = s.Make("Thin").AddComponent<game::DecreaseTraffic>();
  auto& traffic = s.Make("TrafficHolder").AddComponent<traffic::TrafficSystem>();
  s.te.Frames(1);
  for (int entry = 0; entry < 2; ++entry) {
    announce.OnTriggerEnter(*s.busCollider);
    accident.OnTriggerEnter(*s.busCollider);
  }
  announce.OnTriggerEnter(s.Car());
  accident.OnTriggerEnter(s.Car());
  // Counts the sound objects left in the world, one for each time the clip was played, leaving out
  // the sound manager's own source. No frame runs between the entries and this count.
  EXPECT_EQ(s.Played("TrainJunction"), 2);
  EXPECT_EQ(s.Played("AccidentSound"), 2);
  // The whole list is compared, which also shows that the train announcement is a sound without a
  // text.
  EXPECT_EQ(s.level->instructions,
            (std::vector<std::string>{"ACCIDENT AHEAD! PLEASE SLOW DOWN", "ACCIDENT AHEAD! PLEASE SLOW DOWN"}));
  thin.OnTriggerEnter(s.Car());
  // The test has not set a density, so 20 is what the traffic system starts with, and the car
  // leaves it there.
  EXPECT_EQ(traffic.density, 20);
  thin.OnTriggerEnter(*s.busCollider);
  EXPECT_EQ(traffic.density, 5);
}
