// The driver's start scene: the walk, the talk in turns, the variant's hand-over, and the skip
// that leaves the level as the watched scene does.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "game/world/cutscenes/DriverStartScene.h"

using cutscene_test::DriverStartScene;
using cutscene_test::Line;
using cutscene_test::Variant;
using game::CutsceneScreen;

namespace {

const std::vector<Line> kDriver3 = {{"d0", 1.0f}, {"d1", 0.8f}, {"d2", 1.1f}};
const std::vector<Line> kManager3 = {{"m0", 1.2f}, {"m1", 0.9f}, {"m2", 0.7f}};

// Every change of the line on screen, with the clip its speaker's voice plays.
std::vector<std::string> WatchLines(DriverStartScene& s, double seconds) {
  std::vector<std::string> lines;
  std::string last;
  const double end = s.Now() + seconds;
  while (s.Now() < end) {
    s.te.Frames(1);
    const std::string shown = s.LineShown();
    if (shown == last || shown.empty()) continue;
    last = shown;
    const bool driver = shown[0] == 'D';
    const engine::AudioSource& voice = driver ? *s.scene->DriverAudioSource : *s.scene->ManagerAudioSource;
    const std::string clip = voice.clip ? voice.clip->name : "";
    lines.push_back(shown + (clip == shown.substr(2) ? "" : " (voice plays '" + clip + "')"));
  }
  return lines;
}

}  // namespace

TEST(DriverStartingCutScene, TheTwoSpeakTurnsAboutAndTheDriverHasTheLastLine) {
  const struct {
    const char* name;
    std::vector<Line> driver, manager;
    std::vector<std::string> spoken;
    bool ends;
  } cases[] = {
      {"one driver line", {{"d0", 1.0f}}, {{"m0", 1.0f}}, {"D:d0"}, true},
      {"three and three", kDriver3, kManager3, {"D:d0", "M:m0", "D:d1", "M:m1", "D:d2"}, true},
      {"three and two", kDriver3, {{"m0", 1.2f}, {"m1", 0.9f}}, {"D:d0", "M:m0", "D:d1", "M:m1"}, false},
  };
  for (const auto& c : cases) {
    DriverStartScene s(Variant::Route, c.driver, c.manager);
    EXPECT_EQ(WatchLines(s, 20.0), c.spoken) << c.name;
    EXPECT_EQ(s.scene->conversationOver(), c.ends) << c.name;
    EXPECT_EQ(s.scene->RoutePanel->activeSelf(), c.ends) << c.name;
    EXPECT_EQ(s.scene->TalkingCamera->activeSelf(), !c.ends) << c.name;
  }
}

TEST(DriverStartingCutScene, AOneLineTalkEndsTwoSecondsAfterItsClip) {
  DriverStartScene s(Variant::Route, {{"d0", 1.25f}}, {{"m0", 1.0f}});
  ASSERT_TRUE(s.RunUntil([&] { return s.LineShown() == "D:d0"; }, 10.0));
  const double spoken = s.Now();
  EXPECT_TRUE(s.scene->DriverAudioSource->isPlaying());
  ASSERT_TRUE(s.RunUntil([&] { return s.scene->conversationOver(); }, 10.0));
  EXPECT_NEAR(s.Now() - spoken, 1.25 + 2.0, 2.0 / 60.0);
  EXPECT_FALSE(s.scene->canvas->activeSelf());
  EXPECT_FALSE(s.scene->DriverAudioSource->enabled()) << "the voices are switched off at the end";
  EXPECT_FALSE(s.scene->ManagerAudioSource->enabled());
}

TEST(DriverStartingCutScene, TheDriverWalksThePathThenTurnsToTheManagerAndTheCameraCuts) {
  DriverStartScene s(Variant::Route, kDriver3, kManager3);
  s.RunFor(0.5);
  EXPECT_NEAR(s.scene->Driver->transform().position().z, 1.0f, 0.05f) << "2 m/s along the path";
  EXPECT_TRUE(s.scene->MainCamera->activeSelf());
  EXPECT_FALSE(s.scene->oneTime);
  ASSERT_TRUE(s.RunUntil([&] { return s.scene->oneTime; }, 3.0));
  // Within half a metre of the last point the walk ends.
  EXPECT_NEAR(s.scene->Driver->transform().position().z, 2.5f, 0.05f);
  EXPECT_FALSE(s.scene->MainCamera->activeSelf());
  EXPECT_TRUE(s.scene->TalkingCamera->activeSelf());
  EXPECT_TRUE(s.scene->animator->GetBool("Idle"));
  const glm::vec3 toManager =
      glm::normalize(s.scene->Manager->transform().position() - s.scene->Driver->transform().position());
  EXPECT_GT(glm::dot(s.scene->Driver->transform().forward(), toManager), 0.99f) << "the driver faces the manager";
  // The first line comes 1.5 s after the walk.
  const double walked = s.Now();
  ASSERT_TRUE(s.RunUntil([&] { return s.LineShown() == "D:d0"; }, 3.0));
  EXPECT_NEAR(s.Now() - walked, 1.5, 2.0 / 60.0);
  EXPECT_TRUE(s.scene->animator->GetBool("Talking"));
}

TEST(DriverStartingCutScene, ADriverStandingAtTheLastPointGoesToTheTalkAtOnce) {
  DriverStartScene s(Variant::Route, kDriver3, kManager3, {0, 0, 2.7f});
  s.scene->waypoints = {s.scene->waypoints.back()};
  s.te.Frames(1);
  EXPECT_TRUE(s.scene->oneTime);
  EXPECT_TRUE(s.scene->TalkingCamera->activeSelf());
  EXPECT_EQ(s.scene->Driver->transform().position(), glm::vec3(0, 0, 2.7f)) << "no step was taken";
}

TEST(DriverStartingCutScene, EachVariantHandsOverAfterItsCoverScreen) {
  const struct {
    const char* name;
    Variant variant;
    double cover;  // seconds of cover screen after the talk
  } cases[] = {
      {"garage", Variant::Garage, 2.0}, {"police", Variant::Police, 1.5}, {"no garage", Variant::NoGarage, 2.0}};
  for (const auto& c : cases) {
    DriverStartScene s(c.variant, {{"d0", 1.0f}}, {{"m0", 1.0f}});
    ASSERT_TRUE(s.RunUntil([&] { return s.scene->conversationOver(); }, 10.0)) << c.name;
    EXPECT_TRUE(s.level->Shown(CutsceneScreen::LoadingScrenPanel)) << c.name;
    EXPECT_FALSE(s.scene->TalkingCamera->activeSelf()) << c.name;
    s.RunFor(c.cover - 0.1);
    EXPECT_TRUE(s.level->Shown(CutsceneScreen::LoadingScrenPanel)) << c.name << ": still covered";
    s.RunFor(0.2);
    EXPECT_FALSE(s.level->Shown(CutsceneScreen::LoadingScrenPanel)) << c.name;
    switch (c.variant) {
      case Variant::Garage:
        EXPECT_TRUE(s.scene->GarageCam->activeSelf());
        EXPECT_TRUE(s.scene->GaragePanel->activeSelf());
        EXPECT_FALSE(s.root->activeSelf());
        break;
      case Variant::Police:
        EXPECT_EQ(s.level->documents, std::vector<int>{2}) << "the officer asks for the scene's document";
        break;
      default:
        EXPECT_TRUE(s.level->Shown(CutsceneScreen::GameplayPanel)) << "a level without a garage drives on";
        EXPECT_TRUE(s.level->Shown(CutsceneScreen::TuotrialPanel));
        EXPECT_FALSE(s.body->isKinematic);
        EXPECT_FALSE(s.root->activeSelf());
        break;
    }
  }
}

TEST(DriverStartingCutScene, ATalkThatCannotEndIsLeftByTheSkipForTheDrivingScreen) {
  DriverStartScene s(Variant::Route, kDriver3, {{"m0", 1.0f}, {"m1", 1.0f}});
  s.RunFor(30.0);
  ASSERT_FALSE(s.scene->conversationOver());
  s.busCollider->SetEnabled(false);
  s.drivingCamera->gameObject().SetActive(false);
  s.skip->Skip();
  EXPECT_FALSE(s.root->activeSelf());
  EXPECT_TRUE(s.level->Shown(CutsceneScreen::GameplayPanel));
  EXPECT_TRUE(s.level->Shown(CutsceneScreen::TuotrialPanel));
  EXPECT_TRUE(s.drivingCamera->gameObject().activeSelf());
  EXPECT_EQ(s.drivingCamera->camera()->farClipPlane, game::SkipSystem::kDrivingFarClip);
  EXPECT_TRUE(s.busCollider->enabled());
  EXPECT_FALSE(s.body->isKinematic);
  EXPECT_FALSE(s.scene->RoutePanel->activeSelf());
}

namespace {

// What a player can see of the level and the bus once the scene is over.
struct LevelState {
  std::map<std::string, bool> shown;
  std::vector<int> documents;
  std::string driverText, managerText;
  bool idle = false, talking = false, kinematic = false, busCollider = false;
  bool voices = false, over = false;
  float farClip = 0.0f;
  int driverClip = 0, managerClip = 0;
  float yaw = 0.0f;
  glm::vec3 driverAt{0.0f};

  static LevelState Of(DriverStartScene& s) {
    LevelState state;
    const game::DriverStartingCutScene& c = *s.scene;
    for (const auto& [name, object] :
         std::map<std::string, engine::GameObject*>{{"scene", s.root},
                                                    {"canvas", c.canvas.Get()},
                                                    {"driver bubble", c.DriverUiCanvas.Get()},
                                                    {"manager bubble", c.ManagerUiCanvas.Get()},
                                                    {"walk camera", c.MainCamera.Get()},
                                                    {"talk camera", c.TalkingCamera.Get()},
                                                    {"route panel", c.RoutePanel.Get()},
                                                    {"garage camera", c.GarageCam.Get()},
                                                    {"garage panel", c.GaragePanel.Get()},
                                                    {"driving camera", &s.drivingCamera->gameObject()}})
      if (object != nullptr) state.shown[name] = object->activeSelf();
    for (auto [name, screen] :
         {std::pair{"cover", CutsceneScreen::LoadingScrenPanel}, std::pair{"tutorial", CutsceneScreen::TuotrialPanel},
          std::pair{"driving panel", CutsceneScreen::GameplayPanel}})
      state.shown[name] = s.level->Shown(screen);
    state.documents = s.level->documents;
    state.driverText = c.DriverText->text;
    state.managerText = c.ManagerText->text;
    state.idle = c.animator->GetBool("Idle");
    state.talking = c.animator->GetBool("Talking");
    state.kinematic = s.body->isKinematic;
    state.busCollider = s.busCollider->enabled();
    state.voices = c.DriverAudioSource->enabled() || c.ManagerAudioSource->enabled() ||
                   c.DriverAudioSource->isPlaying() || c.ManagerAudioSource->isPlaying();
    state.over = c.conversationOver();
    state.farClip = s.drivingCamera->camera()->farClipPlane;
    state.driverClip = c.driverCurrentClip;
    state.managerClip = c.managerCurrentClip;
    state.yaw = std::round(engine::math::EulerAngles(c.Driver->transform().rotation()).y);
    state.driverAt = c.Driver->transform().position();
    return state;
  }
};

void ExpectSame(const LevelState& skipped, const LevelState& watched, const std::string& what) {
  EXPECT_EQ(skipped.shown, watched.shown) << what;
  EXPECT_EQ(skipped.documents, watched.documents) << what;
  EXPECT_EQ(skipped.driverText, watched.driverText) << what;
  EXPECT_EQ(skipped.managerText, watched.managerText) << what;
  EXPECT_EQ(skipped.idle, watched.idle) << what;
  EXPECT_EQ(skipped.talking, watched.talking) << what;
  EXPECT_EQ(skipped.kinematic, watched.kinematic) << what;
  EXPECT_EQ(skipped.busCollider, watched.busCollider) << what;
  EXPECT_EQ(skipped.voices, watched.voices) << what;
  EXPECT_EQ(skipped.over, watched.over) << what;
  EXPECT_EQ(skipped.farClip, watched.farClip) << what;
  EXPECT_EQ(skipped.driverClip, watched.driverClip) << what;
  EXPECT_EQ(skipped.managerClip, watched.managerClip) << what;
  EXPECT_NEAR(skipped.yaw, watched.yaw, 1.0f) << what;
  // The watched walk stops within half a metre of the last point; the skip puts the driver on it.
  EXPECT_LT(glm::distance(skipped.driverAt, watched.driverAt), 0.5f + 1e-3f) << what;
}

}  // namespace

TEST(DriverStartingCutScene, SkippingAtAnyMomentLeavesTheLevelAsWatchingToTheEnd) {
  const struct {
    const char* name;
    Variant variant;
  } cases[] = {{"garage", Variant::Garage},
               {"no garage", Variant::NoGarage},
               {"route", Variant::Route},
               {"police", Variant::Police}};
  // Walk 1.25 s, turn 1.5 s, five lines 5 s, pause 2 s, cover up to 2 s: about 11.75 s.
  constexpr double kWholeScene = 14.0;
  for (const auto& c : cases) {
    LevelState watched;
    {
      DriverStartScene s(c.variant, kDriver3, kManager3);
      s.busCollider->SetEnabled(false);
      s.RunFor(kWholeScene);
      ASSERT_TRUE(s.scene->conversationOver()) << c.name;
      watched = LevelState::Of(s);
    }
    for (double at = 0.0; at <= kWholeScene; at += 0.5) {
      DriverStartScene s(c.variant, kDriver3, kManager3);
      s.busCollider->SetEnabled(false);
      s.RunFor(at);
      if (s.skip->gameObject().activeInHierarchy()) s.skip->Skip();
      s.RunFor(kWholeScene - at);
      ExpectSame(LevelState::Of(s), watched, std::string(c.name) + ", skipped at " + std::to_string(at) + " s");
    }
  }
}
