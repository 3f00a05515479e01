// The race's start and finish around the level: the start script's grid, radio and engine at
// 1.5 s, the countdown's voice in order and the release with "GO!", the player's position display
// and its loading cover, and the finish volume that answers only the player's bus.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "game/core/LevelLink.h"
#include "game/modes/PlayerStats.h"
#include "game/modes/RaceEnd.h"
#include "game/modes/RaceLevel.h"
#include "game/modes/RaceModeStartingScript.h"
#include "game/modes/RaceStartSound.h"
#include "game/modes/RankingSystem.h"
#include "packages/vehicle/ComputerDriver.h"
#include "packages/vehicle/VehicleController.h"
#include "support/TestEngine.h"

namespace {

// Stands in for the level controller: counts what the race asks of it.
class RaceLevelProbe : public engine::Component, public game::RaceLevel {
 public:
  // The counts start at zero and only go up, so a test can tell one call from two as well as from
  // none.
  int radio = 0, engineStarts = 0, congratulations = 0;
  // gameplayPanel starts true, so a false seen later has to come from ShowGameplayPanel(false).
  // The tests set loading themselves, and LoadingScreenShown hands it back.
  bool gameplayPanel = true, loading = false;
  void RadioBtn() override { ++radio; }
  void StartEngine() override { ++engineStarts; }
  void ShowGameplayPanel(bool shown) override { gameplayPanel = shown; }
  void CongratsPanelActive() override { ++congratulations; }
  bool LoadingScreenShown() const override { return loading; }
};

// Writes down each clip the countdown's source is given, in order.
class ClipLog : public engine::Component {
 public:
  // LateUpdate dereferences this without a check, so it has to be set before the first frame runs.
  engine::AudioSource* source = nullptr;
  std::vector<std::string> heard;
  // Samples the source once a frame and adds a name only when it differs from the last one logged.
  // A clip held for 60 frames gives one entry, a null clip or an empty name gives none, and the
  // same clip set twice in a row counts once.
  void LateUpdate() override {
    const std::string now = source->clip ? source->clip->name : "";
    if (!now.empty() && (heard.empty() || heard.back() != now)) heard.push_back(now);
  }
};

// Each test gets its own engine, with the probe reachable through LevelLink and a bus tagged
// "Player". The raw pointers refer to objects in that engine's world, so they are of use only
// while te lives.
class RaceStart : public ::testing::Test {
 protected:
  RaceStart() {
    engine::World& world = te.engine->world();
    engine::GameObject& levelObject = world.CreateObject("Level");
    level = &levelObject.AddComponent<RaceLevelProbe>();
    game::LevelLink::Attach(levelObject);
    player = &world.CreateObject("PlayerBus");
    playerVehicle = &player->AddComponent<vehicle::VehicleController>();
    player->SetTag("Player");
  }
  // Converts seconds to whole frames at 60 a second. The added 0.5 rounds to the nearest frame, so
  // a product that lands just under a whole number does not lose one: 0.2 s gives 12 frames, 3.8 s
  // gives 228.
  void RunFor(double seconds) { te.Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
  std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->length = 0.5f;
    return clip;
  }

  testing_support::TestEngine te;
  RaceLevelProbe* level = nullptr;
  engine::GameObject* player = nullptr;
  vehicle::VehicleController* playerVehicle = nullptr;
};

TEST_F(RaceStart, TheCountdownSpeaksThreeTwoOneGoInOrderAndReleasesTheRaceWithGo) {
  engine::World& world = te.engine->world();
  engine::GameObject& grid = world.CreateObject("StartPoint");
  grid.transform().SetPosition({40, 0, 5});
  engine::GameObject& sweep = world.CreateObject("SweepCamera");
  engine::GameObject& driving = world.CreateObject("DrivingCamera");
  driving.SetActive(false);
  engine::GameObject& opponent = world.CreateObject("Racer0");
  opponent.AddComponent<vehicle::VehicleController>();
  auto& driver = opponent.AddComponent<vehicle::ComputerDriver>();
  // Held back here so that the true expected after "GO!" can only come from the release.
  driver.driving = false;
  playerVehicle->MakeActivePlayer();  // the opponent's vehicle came later; the player's bus drives

  engine::GameObject& countdown = world.CreateObject("RaceStart");
  for (const char* part : {"Three", "Two", "One", "Go"})
    world.CreateObject(part, &countdown.transform()).SetActive(false);
  auto& source = countdown.AddComponent<engine::AudioSource>();
  source.playOnAwake = false;
  auto& voice = countdown.AddComponent<game::RaceStartSound>();
  voice.Three = Clip("Three");
  voice.Two = Clip("Two");
  voice.One = Clip("One");
  voice.Go = Clip("Go");
  voice.source = &source;
  auto& animator = countdown.AddComponent<engine::Animator>();
  // The controller comes from the engine's animation library, so the moments at which the numbers
  // are spoken are set by that asset and not by this test.
  animator.controller = te.engine->assets().animations().FindController("RaceCountdown");
  ASSERT_NE(animator.controller, nullptr);
  // Switched off by hand, so that finding it enabled later proves the start script did it.
  animator.SetEnabled(false);
  auto& script = countdown.AddComponent<game::RaceModeStartingScript>();
  script.startPoint = &grid;
  script.Camera = &sweep;
  script.PlayerCamera = &driving;
  script.Racers.emplace_back(&opponent);
  script.CountingAnim = &animator;
  auto& log = countdown.AddComponent<ClipLog>();
  log.source = &source;

  // The waits add up across the test. This frame and the next 84 end at about 1.42 s, just short
  // of the 1.5 s start; 12 more end at about 1.62 s, just past it.
  te.Frames(1);
  EXPECT_FALSE(level->gameplayPanel) << "no pedals before the release";
  RunFor(1.4);
  EXPECT_FALSE(animator.enabled()) << "the grid waits 1.5 s";
  EXPECT_EQ(level->radio, 0);
  RunFor(0.2);
  EXPECT_TRUE(animator.enabled());
  EXPECT_EQ(level->radio, 1);
  EXPECT_EQ(level->engineStarts, 1);
  EXPECT_NEAR(player->transform().position().x, 40.0f, 1e-3) << "the player's bus stands on the grid";

  // 228 more frames bring the total to 325, about 5.42 s, which is some 3.9 s after the countdown
  // began. All three numbers have been spoken by then and "Go" has not.
  RunFor(3.8);  // the numbers: 1 s, 2 s and 3 s into the countdown
  EXPECT_EQ(log.heard, (std::vector<std::string>{"Three", "Two", "One"}));
  EXPECT_FALSE(driver.driving) << "nobody goes before GO";
  EXPECT_TRUE(sweep.activeSelf());
  // 24 frames later the countdown is about 4.3 s old, so "Go" and everything released with it must
  // fall inside this short window.
  RunFor(0.4);
  EXPECT_EQ(log.heard, (std::vector<std::string>{"Three", "Two", "One", "Go"}));
  EXPECT_TRUE(driver.driving);
  EXPECT_FALSE(sweep.activeSelf());
  EXPECT_TRUE(driving.activeSelf());
  EXPECT_TRUE(level->gameplayPanel);
  EXPECT_FLOAT_EQ(playerVehicle->maxspeed, game::RaceModeStartingScript::kRaceTopSpeed);
}

// Sets up a real RankingSystem with one waypoint at x 100, so a rank is simply the order of
// distance to it, and drives the loading cover through the probe.
TEST_F(RaceStart, ThePositionShowsThePlayersRankButKeepsItsTextWhileTheLoadingCoverIsUp) {
  engine::World& world = te.engine->world();
  auto& ranking = world.CreateObject("Controller").AddComponent<game::RankingSystem>();
  engine::GameObject& waypoint = world.CreateObject("W0");
  waypoint.transform().SetPosition({100, 0, 0});
  ranking.waypoints.emplace_back(&waypoint);
  std::vector<engine::GameObject*> racers;
  for (int i = 0; i < 3; ++i) {
    racers.push_back(&world.CreateObject("Racer" + std::to_string(i)));
    ranking.racers.emplace_back(racers.back());
  }
  auto& stats = world.CreateObject("Hud").AddComponent<game::PlayerStats>();
  stats.pos = &world.CreateObject("Pos").AddComponent<engine::Text>();
  stats.pos->text = "-/4";
  racers[0]->transform().SetPosition({90, 0, 0});
  racers[1]->transform().SetPosition({80, 0, 0});
  racers[2]->transform().SetPosition({10, 0, 0});
  // The distances to the waypoint are now 10, 20 and 90 for the opponents and 50 for the player,
  // which makes the player third of four.
  player->transform().SetPosition({50, 0, 0});
  te.Frames(1);
  // The player joins last, as the fourth entry, and SetStarter runs again once the list has grown.
  ranking.racers.emplace_back(player);
  ranking.SetStarter();

  struct Step {
    const char* name;
    double seconds;  // run for this long first
    bool loading;
    const char* shown;
  };
  // The steps share one clock and must stay in this order. With the single frame above they end at
  // about 1.02 s, 1.62 s and 1.72 s, so in the second step the 1.5 s wait is already over and only
  // the cover can be holding the text.
  const std::vector<Step> steps = {
      {"before 1.5 s the text stays", 1.0, false, "-/4"},
      {"the loading cover keeps it", 0.6, true, "-/4"},
      {"the cover gone, the player's rank", 0.1, false, "3/4"},
  };
  for (const Step& s : steps) {
    level->loading = s.loading;
    RunFor(s.seconds);
    EXPECT_EQ(stats.pos->text, s.shown) << s.name;
  }
  level->loading = true;
  // One unit from the waypoint the player is ahead of the leader's 10, so the rank changes to
  // first while the cover hides it.
  player->transform().SetPosition({99, 0, 0});
  RunFor(0.1);
  EXPECT_EQ(stats.pos->text, "3/4") << "a new rank waits while the cover is up";
  level->loading = false;
  RunFor(0.1);
  EXPECT_EQ(stats.pos->text, "1/4");
}

// Calls OnTriggerEnter directly, so no physics step is involved. The buses differ in their tag and
// name, and the "Player" one is a new object rather than the fixture's bus, so the tag is enough
// to be accepted.
TEST_F(RaceStart, TheFinishVolumeOpensTheCongratulationsOnlyForThePlayersBus) {
  engine::World& world = te.engine->world();
  auto& end = world.CreateObject("RaceEnd").AddComponent<game::RaceEnd>();
  struct Case {
    const char* tag;
    int congratulations;
  };
  // A running total, because one RaceEnd and one probe serve all three cases. The two refused tags
  // come first and must leave it at 0 before the player's bus takes it to 1.
  int expected = 0;
  for (const Case c : {Case{"Racer", 0}, Case{"Untagged", 0}, Case{"Player", 1}}) {
    engine::GameObject& other = world.CreateObject(std::string("Bus") + c.tag);
    other.SetTag(c.tag);
    auto& collider = other.AddComponent<engine::BoxCollider>();
    end.OnTriggerEnter(collider);
    expected += c.congratulations;
    EXPECT_EQ(level->congratulations, expected) << c.tag;
  }
}

}  // namespace
