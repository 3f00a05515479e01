// The courtesy and school-bus level script on the level controller's object: the level taken from
// the table (reward, bus start, stops, clock), the counter of four passengers a stop, the clock's
// reading, the level failed once when the clock runs out, the stop draws with their one redraw,
// the intro sound of each variant, and the table as a scene writes it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/platform/Random.h"
#include "engine/ui/Text.h"
#include "game/level/LevelStartScene.h"
#include "game/level/LevelStartingScript.h"
#include "game/modes/CourtesyModeLevels.h"

using game::CourtesyLevel;
using game::CourtesyModeLevels;

namespace {

// Runs the courtesy level script on the controller's object with a small level table, and tests
// its static helpers without a scene. Begin stores the mode and level in the record, starts the
// level, and adds the script with its stops and texts before the script's first frame. The tests
// then move time past the set-up at 0.25 s and, where the clock matters, past the four seconds
// that follow. Mode choice, clock text, stop draws and the table's field codec are checked by
// plain tests over lists of cases.
class CourtesyLevels : public level_start_test::LevelStartScene {
 protected:
  // Builds the level of `mode` at `level` with `candidates` stops; the script starts next frame.
  void Begin(const std::string& mode, int level, int candidates, std::vector<CourtesyLevel> table) {
    // Instance is static and outlives a test, so it is emptied before a new script is made.
    CourtesyModeLevels::Instance = nullptr;
    // The record has to be filled in before StartLevel, which saves it and then loads the scene.
    Record().currentMode = mode;
    Record().currentLevel = level;
    StartLevel();
    // Seeded after the level's first frame, so draws made during that frame do not shift the
    // sequence the script gets.
    te->random().Seed(7);
    engine::GameObject& controller = Handler().gameObject();
    start = &Make("Start");
    start->transform().SetPosition({40, 0.05f, 12});
    start->transform().SetRotation(glm::quat(glm::vec3(0, glm::radians(90.0f), 0)));
    // Candidates start inactive, so StopsOn counts exactly those the script has switched on.
    for (int i = 0; i < candidates; ++i) stops.push_back(&Make("Stop" + std::to_string(i), nullptr, false));
    clock = &Make("Clock").AddComponent<engine::Text>();
    counter = &Make("Counter").AddComponent<engine::Text>();
    // The script does not start until the next frame, which leaves time to fill in the fields
    // below.
    script = &controller.AddComponent<CourtesyModeLevels>();
    script->courtesyLevels = std::move(table);
    script->startPoint = start;
    for (engine::GameObject* stop : stops) script->BusStops.emplace_back(stop);
    script->timeTxt = clock;
    script->passengerCount = counter;
  }
  // Counts only the candidates made by Begin. Stops that belong to a level object are not
  // included.
  int StopsOn() const {
    int on = 0;
    for (engine::GameObject* stop : stops) on += stop->activeSelf() ? 1 : 0;
    return on;
  }
  // Emitters anywhere in the scene playing `clip`.
  int Playing(const std::shared_ptr<engine::AudioClip>& clip) {
    // The clip is tested first because a null one would match every source that has no clip.
    // Sources about to be destroyed are left out as well.
    int count = 0;
    for (auto* source : te->world().FindObjectsOfType<engine::AudioSource>())
      if (clip && source->clip == clip && !source->gameObject().IsDestroyPending()) ++count;
    return count;
  }

  engine::GameObject* start = nullptr;
  std::vector<engine::GameObject*> stops;
  engine::Text* clock = nullptr;
  engine::Text* counter = nullptr;
  CourtesyModeLevels* script = nullptr;
};

// Each row gives passengers, seconds, reward and number of stops. Levels count from 0, so level 1
// is the second row: 240 s, a reward of 900 and three stops.
const std::vector<CourtesyLevel> kTable = {{1, 100, 500, 1}, {3, 240, 900, 3}};

}  // namespace

TEST_F(CourtesyLevels, TakesTheRecordsLevelFromTheTableAQuarterSecondIn) {
  Begin("Jungle", 1, 40, kTable);
  RunFor(0.2);
  EXPECT_FALSE(script->setUp()) << "nothing before 0.25 s";
  RunFor(0.1);
  ASSERT_TRUE(script->setUp());
  EXPECT_EQ(Record().routeReward, 900);
  const glm::vec3 bus = Handler().currentBus->transform().position();
  EXPECT_NEAR(glm::distance(bus, start->transform().position()), 0.0f, 0.01f) << "the bus starts at startPoint";
  // The set-up loads the full time but does not start the clock, so 240 s is still whole here and
  // reads 04:00.
  EXPECT_NEAR(script->time, 240.0f, 0.01f);
  // The counts below rest on this: a repeated stop would give a target of 2 and a counter of 0/8
  // instead of 0/12.
  ASSERT_EQ(script->totaltarget(), 3) << "three different stops drawn with this seed";
  EXPECT_EQ(StopsOn(), 3);
  EXPECT_EQ(counter->text, "0/12");
  EXPECT_EQ(clock->text, "04:00");
  EXPECT_EQ(CourtesyModeLevels::Instance.Get(), script);
  EXPECT_TRUE(Handler().CourtesyMode) << "a courtesy level of the controller: no job board";

  // One call stands for a whole stop, so the counter moves by four passengers while the stops
  // served go up by one.
  script->Add();
  EXPECT_EQ(counter->text, "4/12");
  EXPECT_EQ(script->totalbusStopObtained(), 1);
}

TEST_F(CourtesyLevels, ALevelObjectsOwnStartAndStopsComeFirst) {
  // No candidates are given, but Begin still sets startPoint. The bus must go to the level's own
  // start in spite of it.
  Begin("Jungle", 0, 0, kTable);
  engine::GameObject& level = Make("Level1", nullptr, false);
  engine::GameObject& own = Make("OwnStart", &level);
  own.transform().SetPosition({-70, 0.05f, 5});
  level.AddComponent<game::LevelStartingScript>().LevelStartPoint = &own;
  engine::GameObject& ownStops = Make("Stops", &level);
  engine::GameObject& only = Make("Only", &ownStops, false);
  // Level 0 picks the first entry. It has to be in the list before the set-up at 0.25 s reads it.
  Handler().JungleLevels = {&level};
  RunFor(0.3);
  ASSERT_TRUE(script->setUp());
  EXPECT_NEAR(glm::distance(Handler().currentBus->transform().position(), own.transform().position()), 0.0f, 0.01f);
  EXPECT_TRUE(only.activeSelf()) << "the level's own stop is switched on";
  EXPECT_EQ(script->totaltarget(), 1);
}

TEST_F(CourtesyLevels, AStopDrawnTwiceCountsOnceSoTheLevelCanBeFinished) {
  // One candidate and three draws: the same stop every time.
  Begin("Jungle", 0, 1, {{3, 100, 500, 3}});
  RunFor(0.3);
  EXPECT_EQ(StopsOn(), 1);
  // All three draws land on stop 0. A target of 3 would ask for 12 passengers when only one stop,
  // worth four, is there to serve.
  EXPECT_EQ(script->totaltarget(), 1);
  EXPECT_EQ(counter->text, "0/4");
}

TEST_F(CourtesyLevels, TheCareerLeavesTheLevelAlone) {
  Begin("Carrer", 1, 5, kTable);
  const int reward = Record().routeReward;
  // Six seconds is past both the set-up and the later clock start, so neither has merely been
  // delayed.
  RunFor(6.0);
  EXPECT_FALSE(script->setUp());
  EXPECT_EQ(StopsOn(), 0);
  EXPECT_EQ(Record().routeReward, reward);
  EXPECT_FALSE(script->startTimer);
  EXPECT_FALSE(Handler().CourtesyMode);
}

TEST(CourtesyModes, TheRecordsModeDecidesWhetherAndWhichVariantIsPlayed) {
  struct Case {
    const char* mode;
    bool played;
    bool schoolBus;
  };
  const Case cases[] = {{"Jungle", true, false},       {"Snow", true, true},
                        {"SchoolBusMode", true, true}, {"Carrer", false, false},
                        {"MissionMode", false, false}, {"RaceMode", false, false},
                        {"Courtesy", false, false},    {"", false, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(CourtesyModeLevels::PlaysMode(c.mode), c.played) << c.mode;
    EXPECT_EQ(CourtesyModeLevels::SchoolBusMode(c.mode), c.schoolBus) << c.mode;
  }
}

TEST_F(CourtesyLevels, TheClockStartsFourSecondsAfterTheSetUpAndRunningOutFailsTheLevelOnce) {
  // A limit of 2 s lets the clock run out within the test.
  Begin("Jungle", 0, 3, {{1, 2, 500, 1}});
  // The clock starts at 0.25 + 4 = 4.25 s, between the checks at 4.2 and 4.3 s. It then runs out
  // at about 6.25 s, before the check at 6.4 s.
  RunFor(4.2);
  EXPECT_FALSE(script->startTimer) << "still waiting at 4.2 s";
  RunFor(0.1);
  EXPECT_TRUE(script->startTimer);
  EXPECT_FALSE(Handler().failed);
  RunFor(2.1);
  EXPECT_TRUE(Handler().failed);
  EXPECT_TRUE(Shown("Canvas/LevelFailedPanel"));
  EXPECT_FALSE(script->startTimer) << "the clock stops";
  EXPECT_EQ(clock->text, "00:00");
  // Once: with the controller's guard lifted the script does not fail the level again.
  Handler().failed = false;
  const float left = script->time;
  RunFor(1.0);
  EXPECT_FALSE(Handler().failed);
  // Exact equality is meant: a stopped clock takes nothing off, not even a fraction of a frame.
  EXPECT_EQ(script->time, left);
}

TEST_F(CourtesyLevels, TheIntroSoundNamesTheVariant) {
  Begin("Snow", 0, 2, kTable);
  // No frame has run since Begin added the script, so the variant is already settled when the
  // component is added.
  EXPECT_TRUE(script->MissionMode) << "a school-bus level plays the school-bus variant";
  EXPECT_TRUE(script->SchoolBusLevel());
  auto& sounds = *game::SoundManager::Instance;
  for (const bool schoolBus : {true, false}) {
    SCOPED_TRACE(schoolBus ? "school bus" : "courtesy");
    script->MissionMode = schoolBus;
    // Emitters from earlier may still be playing these clips, so only the increase over this count
    // is judged.
    const int announcements = Playing(sounds.CourtesyModeAnnoucment);
    const int toSchool = Playing(sounds.CityToSchool);
    script->PlayIntroSound();
    te.Frames(1);
    EXPECT_EQ(Playing(sounds.CourtesyModeAnnoucment) - announcements, schoolBus ? 1 : 0);
    EXPECT_EQ(Playing(sounds.CityToSchool) - toSchool, schoolBus ? 0 : 1);
  }
}

TEST(CourtesyClock, ReadsMinutesAndSecondsOfTheNearestWholeSecond) {
  struct Case {
    float seconds;
    const char* reads;
  };
  // Rounding comes before the split into minutes: 59.6 becomes 60 and reads 01:00, never 00:60,
  // and 599.5 becomes 600 and reads 10:00. Below zero the clock stays at 00:00.
  const Case cases[] = {
      {90.4f, "01:30"}, {59.6f, "01:00"}, {60.0f, "01:00"}, {0.4f, "00:00"},  {599.5f, "10:00"},
      {30.6f, "00:31"}, {29.4f, "00:29"}, {0.0f, "00:00"},  {-2.5f, "00:00"}, {3599.0f, "59:59"},
  };
  for (const Case& c : cases) EXPECT_EQ(CourtesyModeLevels::ClockText(c.seconds), c.reads) << c.seconds;
}

TEST(CourtesyStopDraws, TwoDrawsInARowDifferUnlessTheRedrawHitsTheSameStop) {
  struct Case {
    std::uint64_t seed;
    int stops;
    int draws;
  };
  // The last case has a single stop, so every draw hits the stop before, is repeated and gives 0
  // again. It must still end after five picks.
  const Case cases[] = {{1, 2, 40}, {2, 3, 40}, {3, 5, 30}, {4, 12, 30}, {5, 1, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seed);
    engine::Random random(c.seed);
    // The twin stays in step only if DrawStops uses one number for a draw that stands and two for
    // a hit. One draw more or less would upset every later comparison.
    engine::Random twin(c.seed);  // the same stream, read draw by draw
    float last = 0.0f;
    const std::vector<int> picks = CourtesyModeLevels::DrawStops(random, c.stops, c.draws, last);
    ASSERT_EQ(picks.size(), static_cast<size_t>(c.draws));
    // Matches the 0 passed in as last, so a first draw of stop 0 already counts as a hit and is
    // drawn again.
    float before = 0.0f;  // nothing drawn yet counts as stop 0
    for (int pick : picks) {
      ASSERT_GE(pick, 0);
      ASSERT_LT(pick, c.stops);
      const int first = twin.Range(0, c.stops);
      // The stop before is kept as a float, in which these small whole numbers are exact, so
      // comparing with != is sound.
      if (static_cast<float>(first) != before) {
        EXPECT_EQ(pick, first) << "a first draw off the stop before stands";
      } else {
        EXPECT_EQ(pick, twin.Range(0, c.stops)) << "a hit draws once more, and that draw stands";
      }
      before = static_cast<float>(pick);
    }
    // last is also an output: a later call given the same variable carries on comparing from the
    // final pick.
    EXPECT_EQ(last, before) << "last carries the final pick";
  }
  engine::Random random(9);
  float last = 0.0f;
  EXPECT_TRUE(CourtesyModeLevels::DrawStops(random, 0, 3, last).empty()) << "no candidates, no stops";
}

TEST(CourtesyLevelCodec, ReadsTheTableAndRefusesWhatCannotBePlayed) {
  const engine::FieldContext context;
  const auto read = [&](const char* text) {
    return engine::FieldCodec<CourtesyLevel>::Read(nlohmann::json::parse(text), context);
  };
  EXPECT_EQ(read(R"({"totalPassengerToPickUp": 3, "totalTime": 240, "levelReward": 900, "busStopCount": 4})"),
            (CourtesyLevel{3, 240, 900, 4}));
  EXPECT_EQ(read(R"({"totalTime": 60})"), (CourtesyLevel{0, 60, 0, 0})) << "a key left out keeps 0";
  // Each text is valid JSON, so the error has to come from the codec and not the parser. They are
  // an array in place of an object, a negative time, a fractional time and an unknown key.
  const char* bad[] = {R"([1, 2])", R"({"totalTime": -5})", R"({"totalTime": 2.5})", R"({"stops": 3})"};
  for (const char* text : bad) EXPECT_THROW(read(text), engine::FieldError) << text;
  // The four values all differ except the outer 2 and 3 being close, so fields swapped between
  // writing and reading would show.
  const CourtesyLevel level{2, 90, 300, 3};
  EXPECT_EQ(engine::FieldCodec<CourtesyLevel>::Read(engine::FieldCodec<CourtesyLevel>::Write(level), context), level);
}
