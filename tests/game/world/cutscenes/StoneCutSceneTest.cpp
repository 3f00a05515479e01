// The rock fall on a stand-in level: the traffic goes, the second rumble follows the first clip,
// and ten seconds in the road rocks replace the rolling ones and the crane is armed.

#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/AssetTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/world/activities/CraneTestScene.h"
#include "game/world/cutscenes/StoneCutScene.h"

using crane_test::CraneYard;
using game::CraneScreen;

namespace {

// Sets up a rock fall with rolling rocks, hidden road rocks, two sound clips and a hidden vehicle
// camera, then checks what the scene has changed at chosen times. The constructor wires everything
// while the scene object is inactive, and Start activates it and runs one frame, so a test can
// still adjust the level in between. The level and the clock come from CraneYard. The scene's clip
// changes are seen through its audio source, its other results through object activity and the
// level's record.
struct RockFall : CraneYard {
  RockFall(int roadStones = 3) {
    traffic = &world().CreateObject("TrafficHolder");
    scene = &world().CreateObject("StoneCutScene");
    scene->SetActive(false);
    source = &scene->AddComponent<engine::AudioSource>();
    // With automatic playback off, the source does not start by itself when the scene object is
    // activated.
    source->playOnAwake = false;
    cut = &scene->AddComponent<game::StoneCutScene>();
    for (int i = 0; i < 3; ++i) cut->MovingStones.emplace_back(&world().CreateObject("Rolling" + std::to_string(i)));
    for (int i = 0; i < roadStones; ++i) {
      engine::GameObject& stone = world().CreateObject("Road" + std::to_string(i));
      // Hidden at first, so a road rock that is active later was shown by the scene.
      stone.SetActive(false);
      cut->RoadStones.emplace_back(&stone);
    }
    camera = &world().CreateObject("VehicleCamera");
    camera->SetActive(false);
    cut->VehicleCamera = camera;
    cut->ObjectiveText = "ROCKS ON THE ROAD";
    first->name = "RockRumble";
    // The first clip's length sets when the second one follows; 3 s puts that well before the
    // ten-second change.
    first->length = 3.0f;
    second->name = "RockCrash";
    second->length = 1.0f;
    cut->firstStoneClip = first;
    cut->secondStoneSound = second;
  }
  void Start() {
    scene->SetActive(true);
    te.Frames(1);
  }
  engine::GameObject* traffic = nullptr;
  engine::GameObject* scene = nullptr;
  engine::GameObject* camera = nullptr;
  engine::AudioSource* source = nullptr;
  game::StoneCutScene* cut = nullptr;
  std::shared_ptr<engine::AudioClip> first = std::make_shared<engine::AudioClip>();
  std::shared_ptr<engine::AudioClip> second = std::make_shared<engine::AudioClip>();
};

}  // namespace

TEST(StoneCutScene, TheTrafficGoesAtTheStartAndNothingHereBringsItBack) {
  RockFall fall;
  fall.Start();
  EXPECT_FALSE(fall.traffic->activeSelf());
  // Thirty seconds runs far past the scene's own end at ten, so a late return of the traffic would
  // be caught too.
  fall.RunFor(30.0);
  EXPECT_FALSE(fall.traffic->activeSelf());
}

TEST(StoneCutScene, TheSecondClipPlaysOnceTheFirstClipsLengthHasPassed) {
  RockFall fall;
  fall.Start();
  EXPECT_EQ(fall.source->clip, fall.first);
  // With the frame from Start this is about 2.92 s, just under the first clip's 3 s; the next 0.2
  // s carries it to about 3.12 s.
  fall.RunFor(2.9);
  EXPECT_EQ(fall.source->clip, fall.first);
  fall.RunFor(0.2);
  EXPECT_EQ(fall.source->clip, fall.second);
}

TEST(StoneCutScene, TenSecondsInTheRoadRocksButTheSecondLieThereAndTheCraneIsArmed) {
  RockFall fall;
  // Both are set to shown beforehand, since otherwise finding them hidden at the end would prove
  // nothing.
  fall.level->shown[CraneScreen::GameplayPanel] = true;
  fall.level->shown[CraneScreen::WheelInput] = true;
  fall.Start();
  // The change at ten seconds is bracketed: about 9.92 s here with nothing changed yet, then about
  // 10.12 s after the next step.
  fall.RunFor(9.9);
  EXPECT_TRUE(fall.cut->MovingStones[0]->activeSelf());
  EXPECT_FALSE(fall.level->armed);
  fall.RunFor(0.2);
  for (const auto& stone : fall.cut->MovingStones) EXPECT_FALSE(stone->activeSelf());
  EXPECT_TRUE(fall.cut->RoadStones[0]->activeSelf());
  // Index 1 is the exception among the road rocks: it stays hidden while its neighbours at 0 and 2
  // appear.
  EXPECT_FALSE(fall.cut->RoadStones[1]->activeSelf());
  EXPECT_TRUE(fall.cut->RoadStones[2]->activeSelf());
  EXPECT_FALSE(fall.level->Shown(CraneScreen::GameplayPanel));
  EXPECT_FALSE(fall.level->Shown(CraneScreen::WheelInput));
  EXPECT_TRUE(fall.level->Shown(CraneScreen::ObjectivePanel));
  EXPECT_EQ(fall.level->objective, "ROCKS ON THE ROAD");
  EXPECT_TRUE(fall.camera->activeSelf());
  EXPECT_TRUE(fall.level->armed);
  EXPECT_FALSE(fall.scene->activeSelf()) << "the scene puts itself away";
}

// With one road rock the list has no index 1, so the special handling of the second rock must not
// touch a missing entry. The armed crane shows that the scene got through to its last steps.
TEST(StoneCutScene, AFallWithASingleRoadRockLeavesThatRockOnTheRoad) {
  RockFall fall(1);
  fall.Start();
  fall.RunFor(10.5);
  EXPECT_TRUE(fall.cut->RoadStones[0]->activeSelf());
  EXPECT_TRUE(fall.level->armed);
}
