// The crossing scenes: the bus is held while a herd or school children cross, and the first walker
// to reach the far side gives the road back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "game/bus/MoveCamera.h"
#include "game/world/cutscenes/AnimalCrossingCutScene.h"
#include "game/world/cutscenes/CutsceneTestScene.h"
#include "game/world/cutscenes/KidsCutSceneEnd.h"
#include "game/world/cutscenes/SchoolCrossingCutScene.h"
#include "game/world/roadrules/CrossingSignal.h"
#include "game/world/roadrules/TrafficLightStatus.h"

using cutscene_test::CutsceneWorld;
using game::CutsceneScreen;

namespace {

// A signal whose red countdown a test sets.
class RedCountdown : public engine::Component, public game::CrossingSignal {
 public:
  float left = 0.0f;
  float redTimeLeft() const override { return left; }
};

struct CrossingWorld : CutsceneWorld {
  CrossingWorld() {
    zone = &Make("Zone");
    zoneBox = &zone->AddComponent<engine::BoxCollider>();
    zoneBox->isTrigger = true;
    cam = &Make("CrossingCam", false);
    cam->AddComponent<game::MoveCamera>().vehicleCam = drivingCamera;
  }
  template <class Walker>
  std::vector<engine::Ref<Walker>> Walkers(int count) {
    std::vector<engine::Ref<Walker>> list;
    for (int i = 0; i < count; ++i) {
      engine::GameObject& object = Make("Walker" + std::to_string(i));
      object.SetTag("Kid");
      auto& walker = object.AddComponent<Walker>();
      walker.route = {&Point("End" + std::to_string(i), {float(i), 0, 30})};
      list.emplace_back(&walker);
    }
    return list;
  }
  // Seconds from now until each walker is switched on.
  template <class Walker>
  std::vector<double> StartTimes(const std::vector<engine::Ref<Walker>>& walkers, double within) {
    std::vector<double> times(walkers.size(), -1.0);
    const double start = Now();
    while (Now() - start < within) {
      te.Frames(1);
      for (size_t i = 0; i < walkers.size(); ++i)
        if (times[i] < 0 && walkers[i] && walkers[i]->active) times[i] = Now() - start;
    }
    return times;
  }
  void Enter(engine::Component& zoneComponent, engine::Collider& who) { zoneComponent.OnTriggerEnter(who); }

  engine::GameObject* zone = nullptr;
  engine::BoxCollider* zoneBox = nullptr;
  engine::GameObject* cam = nullptr;
};

}  // namespace

TEST(CrossingCutScenes, TheWalkersSetOffOneAfterAnotherFromTheBusEntering) {
  constexpr double kFrameSlack = 1.5 / 60.0;
  {
    CrossingWorld w;
    auto& herd = w.zone->AddComponent<game::AnimalCrossingCutScene>();
    herd.kids = w.Walkers<game::AnimalAi>(4);
    herd.cam = w.cam;
    const auto animals = herd.kids;  // the zone's component goes once the last has set off
    w.Enter(herd, *w.busCollider);
    const std::vector<double> times = w.StartTimes(animals, 5.0);
    for (size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], 1.0 * double(i + 1), kFrameSlack) << "animal " << i;
  }
  {
    CrossingWorld w;
    auto& school = w.zone->AddComponent<game::SchoolCrossingCutScene>();
    school.kids = w.Walkers<game::KidsAi>(4);
    school.cam = w.cam;
    const auto children = school.kids;
    w.Enter(school, *w.busCollider);
    const std::vector<double> times = w.StartTimes(children, 2.0);
    for (size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], 0.25 * double(i + 1), kFrameSlack) << "child " << i;
  }
}

TEST(CrossingCutScenes, AnAcceleratingBusIsStoppedAtOnceAndTheSceneTakesTheScreen) {
  for (const char* kind : {"herd", "school"}) {
    CrossingWorld w;
    w.body->SetVelocity({0, 0, 12});
    w.te.Frames(1);
    ASSERT_GT(glm::length(w.body->velocity()), 1.0f) << kind;
    engine::Component* zone = nullptr;
    if (std::string(kind) == "herd") {
      auto& herd = w.zone->AddComponent<game::AnimalCrossingCutScene>();
      herd.cam = w.cam;
      zone = &herd;
    } else {
      auto& school = w.zone->AddComponent<game::SchoolCrossingCutScene>();
      school.cam = w.cam;
      zone = &school;
    }
    const glm::vec3 busAt = w.busObject->transform().position();
    w.Enter(*zone, *w.busCollider);
    EXPECT_EQ(w.body->velocity(), glm::vec3(0.0f)) << kind;
    EXPECT_TRUE(w.body->isKinematic) << kind;
    EXPECT_EQ(w.level->acceleratorReleases, 1) << kind;
    EXPECT_TRUE(w.cam->activeSelf()) << kind;
    EXPECT_TRUE(w.level->Told(CutsceneScreen::GameplayPanel) && !w.level->Shown(CutsceneScreen::GameplayPanel)) << kind;
    ASSERT_EQ(w.traffic->disabledZones().size(), 1u) << kind;
    EXPECT_EQ(w.traffic->disabledZones()[0].centre, busAt) << kind;
    EXPECT_EQ(w.traffic->disabledZones()[0].radius, 100.0f) << kind;
  }
}

TEST(CrossingCutScenes, OnlyThePlayersBusStartsACrossing) {
  CrossingWorld w;
  auto& herd = w.zone->AddComponent<game::AnimalCrossingCutScene>();
  herd.cam = w.cam;
  engine::GameObject& car = w.Make("Car");
  car.SetTag("Traffic");
  w.Enter(herd, car.AddComponent<engine::BoxCollider>());
  EXPECT_FALSE(herd.startMoving);
  EXPECT_FALSE(w.body->isKinematic);
  EXPECT_FALSE(w.cam->activeSelf());
}

TEST(CrossingCutScenes, ASchoolCrossingNeedsMoreThanEightSecondsOfRed) {
  const struct {
    const char* name;
    float redLeft;
    bool plays;
  } cases[] = {{"exactly 8 s", 8.0f, false}, {"just over", 8.05f, true}, {"3 s", 3.0f, false}, {"20 s", 20.0f, true}};
  for (const auto& c : cases) {
    CrossingWorld w;
    engine::GameObject& signal = w.Make("Signal");
    signal.AddComponent<RedCountdown>().left = c.redLeft;
    auto& school = w.zone->AddComponent<game::SchoolCrossingCutScene>();
    school.cam = w.cam;
    school.schoolCrossing = true;
    school.trafficLightStatus = &signal;
    school.kids = w.Walkers<game::KidsAi>(2);
    const engine::Ref<game::KidsAi> first = school.kids[0];
    w.Enter(school, *w.busCollider);
    EXPECT_EQ(school.startMoving, c.plays) << c.name;
    w.RunFor(0.3);
    EXPECT_EQ(w.body->isKinematic, c.plays) << c.name;
    EXPECT_EQ(first->active, c.plays) << c.name;
    EXPECT_EQ(w.level->Shown(CutsceneScreen::Singal), c.plays) << c.name;
    EXPECT_EQ(w.zoneBox->enabled(), !c.plays) << c.name << ": the zone stays armed when it did not play";
  }
}

TEST(CrossingCutScenes, ASchoolCrossingReadsTheRedCountdownOfAJunctionSignalZone) {
  // The crossing in a level names a real signal zone: its countdown decides as a test's does.
  const struct {
    float redLeft;
    bool plays;
  } cases[] = {{12.0f, true}, {5.0f, false}};
  for (const auto& c : cases) {
    CrossingWorld w;
    engine::GameObject& signal = w.Make("SignalZone", false);  // its own watch of the bus stays off
    signal.AddComponent<game::TrafficLightStatus>().time = c.redLeft;
    auto& school = w.zone->AddComponent<game::SchoolCrossingCutScene>();
    school.cam = w.cam;
    school.trafficLightStatus = &signal;
    school.kids = w.Walkers<game::KidsAi>(1);
    w.Enter(school, *w.busCollider);
    EXPECT_EQ(school.startMoving, c.plays) << c.redLeft;
  }
}

TEST(CrossingCutScenes, ASchoolCrossingPlaysOnceAndShowsItsRedLight) {
  CrossingWorld w;
  auto& school = w.zone->AddComponent<game::SchoolCrossingCutScene>();
  engine::Ref<game::SchoolCrossingCutScene> alive = &school;
  school.cam = w.cam;
  school.schoolCrossing = true;
  school.kids = w.Walkers<game::KidsAi>(2);
  w.Enter(school, *w.busCollider);
  EXPECT_FALSE(w.zoneBox->enabled()) << "a second drive into the zone finds no trigger";
  EXPECT_TRUE(w.level->Shown(CutsceneScreen::Singal));
  EXPECT_TRUE(w.level->Shown(CutsceneScreen::SingalRed));
  EXPECT_TRUE(w.level->Told(CutsceneScreen::SingalYellow) && !w.level->Shown(CutsceneScreen::SingalYellow));
  EXPECT_TRUE(w.level->Told(CutsceneScreen::SingalGreen) && !w.level->Shown(CutsceneScreen::SingalGreen));
  w.RunFor(1.0);
  EXPECT_FALSE(alive) << "the zone's component goes once its last child has set off";
}

TEST(CrossingCutScenes, TheFirstKidAtTheFarSideGivesTheRoadBack) {
  for (bool school : {false, true}) {
    const std::string what = school ? "school crossing" : "herd";
    CrossingWorld w;
    w.cam->SetActive(true);
    w.te.Frames(1);
    ASSERT_EQ(w.drivingCamera->camera()->farClipPlane, game::MoveCamera::kBlindFarClip) << what;
    w.body->isKinematic = true;
    w.traffic->DisableWaypointsWithin({0, 0, 0}, 100.0f);
    engine::Ref<engine::GameObject> cam = w.cam;
    engine::GameObject& endZone = w.Make("KidsEnd");
    auto& end = endZone.AddComponent<game::KidsCutSceneEnd>();
    end.cam = w.cam;
    end.schoolCrossing = school;

    engine::GameObject& adult = w.Make("Adult");
    w.Enter(end, adult.AddComponent<engine::BoxCollider>());
    EXPECT_TRUE(w.body->isKinematic) << what << ": only a walker tagged Kid ends the scene";

    engine::GameObject& kid = w.Make("Kid");
    kid.SetTag("Kid");
    auto& kidCollider = kid.AddComponent<engine::BoxCollider>();
    w.Enter(end, kidCollider);
    EXPECT_EQ(w.drivingCamera->camera()->farClipPlane, game::KidsCutSceneEnd::kDrivingFarClip) << what;
    EXPECT_TRUE(w.level->Shown(CutsceneScreen::GameplayPanel)) << what;
    EXPECT_FALSE(w.body->isKinematic) << what;
    EXPECT_TRUE(w.traffic->disabledZones().empty()) << what;
    EXPECT_EQ(w.level->Told(CutsceneScreen::Singal), school) << what;
    EXPECT_FALSE(w.level->Shown(CutsceneScreen::Singal)) << what;
    EXPECT_EQ(w.level->Shown(CutsceneScreen::signalTime), school) << what;
    w.te.Frames(1);
    EXPECT_FALSE(cam) << what << ": the crossing's camera is removed";

    // A later arrival changes nothing.
    w.body->isKinematic = true;
    w.level->shown.clear();
    engine::GameObject& second = w.Make("Kid2");
    second.SetTag("Kid");
    w.Enter(end, second.AddComponent<engine::BoxCollider>());
    EXPECT_TRUE(w.body->isKinematic) << what;
    EXPECT_TRUE(w.level->shown.empty()) << what;
  }
}
