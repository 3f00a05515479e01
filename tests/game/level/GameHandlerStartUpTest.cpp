// The level start-up by mode and its timing, the level clock and the speed watch.

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Registry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "game/ads/admanager.h"
#include "game/bus/PlayerBus.h"
#include "game/bus/myController.h"
#include "game/core/LevelLink.h"
#include "game/core/SoundManager.h"
#include "game/level/BusResetSystem.h"
#include "game/level/LevelTestScene.h"
#include "game/modes/RankingSystem.h"

using game::GameHandler;

namespace {

// Follows a level from its load through the timed steps of its start-up, and then checks its
// clock, speed watch and button wiring. The first frame deals with banners, the save record, the
// bus and the snow setting; the control type follows at 0.2 s, the engine, jungle and race steps
// at 1.7 s, and the end of the loading screen at 2.2 s. Tests call LoadLevel when something must
// change before that first frame, and StartLevel otherwise. RunUntil names a moment and RunFor a
// span, so a step can be checked just before and just after it is due.
class LevelFlowStartUp : public level_test::LevelScene {
 protected:
  // Gives null for an object without a renderer. The jungle test also relies on null meaning that
  // no texture has been put on yet.
  std::shared_ptr<engine::Texture> MainTextureOf(const std::string& path) {
    auto* renderer = At(path)->GetComponent<engine::Renderer>();
    return renderer ? renderer->material().GetTexture("_MainTex") : nullptr;
  }
  // Each call makes a new texture and the checks compare pointers, so two textures with the same
  // name would still count as different.
  static std::shared_ptr<engine::Texture> NamedTexture(const std::string& name) {
    auto texture = std::make_shared<engine::Texture>();
    texture->name = name;
    return texture;
  }
};

}  // namespace

TEST_F(LevelFlowStartUp, FirstFrameAsksForBannersRegistersLoadsAndActivatesTheChosenBus) {
  Record().currentBus = 1;
  // Entry 1 is used next, so the list must hold at least two.
  Record().busDatas.resize(2);
  Record().busDatas[1].unlocked = true;  // bought in the garage
  Record().UserCoins = 4321;
  LoadLevel();
  // A level may keep its first bus shown in the scene (the yards do): the chosen one replaces it.
  At("Buses/Bus0")->SetActive(true);
  // A change the menu never saved is lost at the level's load.
  Record().UserCoins = 7;
  te.Frames(1);

  ASSERT_TRUE(GameHandler::Instance);
  EXPECT_EQ(GameHandler::Instance.Get(), &Handler());
  ASSERT_TRUE(game::admanager::Instance);
  // The order counts: the box banner is hidden before the top one is asked for.
  EXPECT_EQ(game::admanager::Instance->requests, (std::vector<std::string>{"hideBoxBanner", "showBannerTop"}));
  EXPECT_EQ(Record().UserCoins, 4321);
  EXPECT_FALSE(Shown("Buses/Bus0"));
  EXPECT_TRUE(Shown("Buses/Bus1"));
  EXPECT_EQ(Handler().currentBus.Get(), At("Buses/Bus1"));
  EXPECT_EQ(Handler().currentBusController.Get(), At("Buses/Bus1")->GetComponent<game::myController>());
  EXPECT_EQ(Vehicle(), At("Buses/Bus1")->GetComponent<vehicle::VehicleController>());
}

TEST_F(LevelFlowStartUp, ABusThePlayerDoesNotOwnIsNeverTheOneDriven) {
  struct Case {
    const char* name;
    int chosen;
    std::vector<bool> owned;
    const char* driven;
  };
  // The chosen bus is used only if it is owned, then the first owned one, then bus 0. Number 5 has
  // no bus in this level, so the search takes bus 1, the first that is owned.
  const Case cases[] = {{"chosen but never bought: the first owned", 1, {true, false}, "Buses/Bus0"},
                        {"nothing bought yet: the first bus", 1, {false, false}, "Buses/Bus0"},
                        {"a number past the level's buses", 5, {false, true}, "Buses/Bus1"}};
  for (const Case& c : cases) {
    Record().currentBus = c.chosen;
    // Replaces the whole list, so no bus stays unlocked from the row before.
    Record().busDatas.assign(c.owned.size(), game::BusDataS());
    for (size_t i = 0; i < c.owned.size(); ++i) Record().busDatas[i].unlocked = c.owned[i];
    LoadLevel();
    te.Frames(1);
    EXPECT_EQ(Handler().currentBus.Get(), At(c.driven)) << c.name;
    EXPECT_TRUE(Shown(c.driven)) << c.name;
  }
}

TEST_F(LevelFlowStartUp, CurrentLevelIsCopiedBeforeTheRecordIsLoaded) {
  Record().currentLevel = 4;
  LoadLevel();
  Record().currentLevel = 6;  // in memory only: the load brings 4 back
  // This frame does both: it copies the level number and then loads the record. The other way
  // round, both checks would read 4.
  te.Frames(1);
  EXPECT_EQ(Handler().currentLevel, 6);
  EXPECT_EQ(Record().currentLevel, 4);
}

TEST_F(LevelFlowStartUp, SnowIsSetUpBeforeTheFirstWait) {
  Record().currentMode = "Snow";
  Record().currentLevel = 7;
  LoadLevel();
  // The first frame already puts these on, so they have to be set between the load and that frame.
  Handler().MountainSnow = NamedTexture("MountainSnow");
  Handler().GrassSnow = NamedTexture("GrassSnow");
  te.Frames(1);

  EXPECT_TRUE(Shown("Environment/SnowEnvironment/SnowFall"));
  EXPECT_TRUE(Shown("Environment/SnowEnvironment/SnowFog"));
  // Level 7 is the last of the eight, so this also reaches the end of the list; the checks after
  // it make sure no other setting shows with it.
  EXPECT_TRUE(Shown("SnowLevels/SnowLevel7"));
  EXPECT_FALSE(Shown("SnowLevels/SnowLevel0"));
  EXPECT_FALSE(Shown("JungleLevels/JungleLevel7"));
  EXPECT_FALSE(Shown("Environment/JungleEnvironment/JungleTrees"));
  for (const char* mountain : {"Environment/Mountains/Mountain0", "Environment/Mountains/Mountain1"})
    EXPECT_EQ(MainTextureOf(mountain), Handler().MountainSnow) << mountain;
  for (const char* grass : {"Environment/Grass/Grass0", "Environment/Grass/Grass1"})
    EXPECT_EQ(MainTextureOf(grass), Handler().GrassSnow) << grass;
}

TEST_F(LevelFlowStartUp, JungleIsSetUpAboutOnePointSevenSecondsIn) {
  Record().currentMode = "Jungle";
  Record().currentLevel = 8;
  LoadLevel();
  // Set while the level is loaded but not started, well before the step that puts them on.
  Handler().MountainJungle = NamedTexture("MountainJungle");
  Handler().GrassJungle = NamedTexture("GrassJungle");
  te.Frames(1);

  // The step is due at about 1.7 s: nothing of it may show at 1.6 s and all of it must at 1.8 s.
  RunUntil(1.6);
  EXPECT_FALSE(Shown("JungleLevels/JungleLevel8"));
  EXPECT_FALSE(Shown("Environment/JungleEnvironment/JungleTrees"));
  EXPECT_EQ(MainTextureOf("Environment/Mountains/Mountain0"), nullptr);
  RunUntil(1.8);
  EXPECT_TRUE(Shown("JungleLevels/JungleLevel8"));
  EXPECT_FALSE(Shown("JungleLevels/JungleLevel0"));
  EXPECT_TRUE(Shown("Environment/JungleEnvironment/JungleTrees"));
  EXPECT_FALSE(Shown("Environment/SnowEnvironment/SnowFall"));
  EXPECT_EQ(MainTextureOf("Environment/Mountains/Mountain1"), Handler().MountainJungle);
  EXPECT_EQ(MainTextureOf("Environment/Grass/Grass0"), Handler().GrassJungle);
}

TEST_F(LevelFlowStartUp, ControlTypeAt0_2EngineOffAndBusResetAt1_7LoadingHiddenWithMusicAt2_2) {
  Record().CurrentControlType = "SteeringControl";
  StartLevel();
  // Switched on by hand, so that finding both off at 1.8 s can only be the start-up's work.
  Vehicle()->engineRunning = true;
  Vehicle()->canControl = true;
  auto* reset = At("GameController")->GetComponent<game::BusResetSystem>();
  ASSERT_NE(reset, nullptr);

  RunUntil(0.15);
  // The empty string means that no control type has been applied so far.
  EXPECT_EQ(Handler().appliedControlType, "");
  RunUntil(0.25);
  EXPECT_EQ(Handler().appliedControlType, "SteeringControl");

  RunUntil(1.6);
  EXPECT_TRUE(Vehicle()->engineRunning);
  EXPECT_TRUE(Vehicle()->canControl);
  EXPECT_FALSE(reset->player);
  RunUntil(1.8);
  EXPECT_FALSE(Vehicle()->engineRunning);
  EXPECT_FALSE(Vehicle()->canControl);
  EXPECT_EQ(reset->player.Get(), Handler().currentBus.Get());

  ASSERT_TRUE(game::SoundManager::Instance);
  engine::AudioSource& music = *game::SoundManager::Instance->BgAudioSource;
  RunUntil(2.1);
  EXPECT_TRUE(Shown("Canvas/LoadingScrenPanel"));
  // The source may already be playing some other clip at this point, so only the two conditions
  // together are ruled out.
  EXPECT_FALSE(music.isPlaying() && music.clip == game::SoundManager::Instance->GamePlayMusic);
  RunUntil(2.3);
  EXPECT_FALSE(Shown("Canvas/LoadingScrenPanel"));
  EXPECT_TRUE(music.isPlaying());
  EXPECT_EQ(music.clip, game::SoundManager::Instance->GamePlayMusic);
  EXPECT_FLOAT_EQ(music.volume, game::SoundManager::Instance->BgGamePlayVolume);
}

TEST_F(LevelFlowStartUp, StartUpWaitsStandStillWhileThePlayerPauses) {
  StartLevel();
  Vehicle()->engineRunning = true;
  Handler().PauseGame();
  // Five seconds would cover every step of the start-up, but the waits count game time, which
  // stands still at time scale 0.
  RunFor(5.0);
  EXPECT_TRUE(Vehicle()->engineRunning);
  EXPECT_TRUE(Shown("Canvas/LoadingScrenPanel"));
  Handler().ResumeGame();
  // The full wait is still ahead after the pause: 2.3 s takes in the steps at 1.7 s and at 2.2 s.
  RunFor(2.3);
  EXPECT_FALSE(Vehicle()->engineRunning);
  EXPECT_FALSE(Shown("Canvas/LoadingScrenPanel"));
}

TEST_F(LevelFlowStartUp, RaceModeJoinsTheBusToTheRankingAndShowsTheJungleCourseOnlyForEnvironmentZero) {
  struct Case {
    const char* name;
    int environment;
    bool jungleCourse;
  };
  for (const Case c : {Case{"jungle course", 0, true}, Case{"snow course", 1, false}}) {
    // The course is read from the preferences, while the mode comes from the save record, so both
    // have to be set before the level starts.
    te->prefs().SetInt("RaceModeEnv", c.environment);
    Record().currentMode = "RaceMode";
    StartLevel();
    auto* ranking = At("GameController")->GetComponent<game::RankingSystem>();
    ASSERT_NE(ranking, nullptr);
    // Together with the 0.2 s below this stands on either side of the step at 1.7 s.
    RunFor(1.6);
    EXPECT_FALSE(ranking->GameStarted) << c.name;
    EXPECT_FALSE(Shown("Environment/RacePos")) << c.name;
    RunFor(0.2);
    EXPECT_EQ(Shown("Environment/RaceModeJungle"), c.jungleCourse) << c.name;
    EXPECT_TRUE(Shown("Environment/RacePos")) << c.name;
    EXPECT_TRUE(ranking->GameStarted) << c.name;
    // Exactly one racer, the player's bus; a bus joined twice would show up here. It also guards
    // the index below.
    ASSERT_EQ(ranking->racers.size(), 1u) << c.name;
    EXPECT_EQ(ranking->racers[0].Get(), Handler().currentBus.Get()) << c.name;
  }
}

TEST_F(LevelFlowStartUp, AReloadedLevelTakesOverTheInstanceFromTheDestroyedController) {
  StartLevel();
  GameHandler* first = &Handler();
  EXPECT_EQ(GameHandler::Instance.Get(), first);
  EXPECT_EQ(game::LevelLink::Find<GameHandler>(te->world()), first);
  Handler().Restart();
  // The old controller is destroyed in these frames, so the pointer kept above must not be
  // followed any more and Handler() is asked again.
  te.Frames(2);
  // One load from the start and one from the restart.
  EXPECT_EQ(te->scenes().loadCount(), 2);
  ASSERT_TRUE(GameHandler::Instance);
  EXPECT_EQ(GameHandler::Instance.Get(), &Handler());
  // The bus and the stops find the new controller too.
  EXPECT_EQ(game::LevelLink::Find<GameHandler>(te->world()), &Handler());
  EXPECT_LT(Handler().GameTime, 0.1f);  // a fresh controller with fresh values
}

TEST_F(LevelFlowStartUp, TheLevelIsLinkedForTheBusAndTheStopsAsItLoadsBeforeItStarts) {
  LoadLevel();  // built and woken; no Start has run
  EXPECT_EQ(game::LevelLink::Object(te->world()), &Handler().gameObject());
  const auto* bus = game::LevelLink::Find<game::PlayerBus>(te->world());
  ASSERT_NE(bus, nullptr);
  // The link exists from the load but the bus only from the first frame, so whoever asks in
  // between has to expect null.
  EXPECT_EQ(bus->busObject(), nullptr);
  // The bus the start-up activates is seen at once, through the same side.
  te.Frames(1);
  ASSERT_NE(Handler().currentBus.Get(), nullptr);
  EXPECT_EQ(bus->busObject(), Handler().currentBus.Get());
  EXPECT_EQ(bus->busController(), Handler().currentBusController.Get());
}

TEST_F(LevelFlowStartUp, TheClockCountsFromTheStartAndStopsAtTheEndOfTheLevelUntilActiveAgain) {
  StartLevel();
  RunFor(1.0);
  // Starting the level has already run one frame, which the clock counted, so it reads one second
  // and one frame.
  EXPECT_NEAR(Handler().GameTime, 1.0f + kFrame, 0.5f * kFrame);
  Handler().ActivityCompleted();
  const float stopped = Handler().GameTime;
  RunFor(1.0);
  EXPECT_FLOAT_EQ(Handler().GameTime, stopped);
  // An activity holds the bus still; going on releases it.
  auto* body = Handler().currentBus->GetComponent<engine::Rigidbody>();
  ASSERT_NE(body, nullptr);
  body->isKinematic = true;
  Handler().ActiveAgain();
  EXPECT_FALSE(body->isKinematic);
  RunFor(0.5);
  // The clock goes on from where it stopped and does not begin again at zero.
  EXPECT_NEAR(Handler().GameTime, stopped + 0.5f, 0.5f * kFrame);
}

TEST_F(LevelFlowStartUp, SpeedOverTheLimitIsCaughtOnlyInCareerModeAndOnlyStrictlyAbove) {
  struct Case {
    const char* name;
    const char* mode;
    float speed;
    bool exceeded;
  };
  // The limit is 80: 80.0 passes and 80.5 is caught. Outside career mode even 150 goes unnoticed.
  const Case cases[] = {
      {"career above", "Carrer", 80.5f, true},     {"career at the limit", "Carrer", 80.0f, false},
      {"career below", "Carrer", 60.0f, false},    {"courtesy far above", "Jungle", 150.0f, false},
      {"school bus above", "Snow", 150.0f, false}, {"mission above", "MissionMode", 150.0f, false},
      {"race above", "RaceMode", 150.0f, false},
  };
  // One started level serves all rows, so the mode has to be read from the record while the level
  // runs, not just at its start.
  StartLevel();
  engine::GameObject& police = te->world().CreateObject("PoliceStop");
  police.SetActive(false);
  for (const Case& c : cases) {
    Record().currentMode = c.mode;
    GameHandler& handler = Handler();
    // A catch in the row before leaves its flag set, the tracking off and the police shown, so
    // each row sets all of them again.
    handler.speedLimitExceded = false;
    handler.startTrackingSpeed = true;
    handler.currentSpeedLimit = 80;
    handler.currentPoliceStop = &police;
    police.SetActive(false);
    Vehicle()->speed = c.speed;
    te.Frames(2);
    EXPECT_EQ(handler.speedLimitExceded, c.exceeded) << c.name;
    EXPECT_EQ(police.activeSelf(), c.exceeded) << c.name;
    // Once caught, tracking waits for the next zone to arm it.
    EXPECT_EQ(handler.startTrackingSpeed, !c.exceeded) << c.name;
  }
}

TEST_F(LevelFlowStartUp, TheLevelSceneWiresEveryControlToAnOperationThatExists) {
  StartLevel();
  int wired = 0;
  for (auto* button : te->world().FindObjectsOfType<engine::Button>(true)) {
    // A button stores its call as names. They are resolved here step by step: the target object,
    // the component on it, its registered type and the operation. A name that no longer fits fails
    // here and not at the press of the button.
    for (const auto& call : button->onClick.persistent()) {
      ++wired;
      ASSERT_TRUE(call.target) << call.targetPath;
      const engine::Component* component = call.target->GetComponent(call.component);
      ASSERT_NE(component, nullptr) << call.targetPath << " " << call.component;
      const engine::TypeInfo* type = te->registry().Find(*component);
      ASSERT_NE(type, nullptr);
      EXPECT_NE(type->FindOperation(call.operation), nullptr) << call.operation;
    }
  }
  // Without a least number the loop would also succeed on a scene with no wired buttons.
  EXPECT_GE(wired, 12);
  // Nine and eight levels fit the highest level numbers the tests use, 8 for Jungle and 7 for
  // Snow.
  EXPECT_EQ(Handler().JungleLevels.size(), 9u);
  EXPECT_EQ(Handler().SnowLevels.size(), 8u);
  EXPECT_GE(Handler().Buses.size(), 2u);
  for (const auto& bus : Handler().Buses) {
    ASSERT_TRUE(bus);
    // The start-up takes the controller from whichever bus it activates, so every bus needs one,
    // not just the first.
    EXPECT_NE(bus->GetComponent<game::myController>(), nullptr);
    EXPECT_NE(bus->GetComponent<vehicle::VehicleController>(), nullptr);
  }
}
