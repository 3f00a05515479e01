// The career level script: the creation step and the start of a career or mission level, the
// route instructions by route key, the job board by departure, and taking a job end to end.

#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/level/CareerLevelScene.h"

using game::SaveLoadManager;
using level_test::CareerLevel;
using level_test::CareerOptions;
using level_test::kBoardNames;
using level_test::kRouteNames;

namespace {

// Adds the checks shared by the plain and the parameterised career tests. The scene itself (rows,
// stations, missions, Handler(), Record()) comes from CareerLevel; a test fills Record() first,
// then calls BuildCareer(), since the creation step already reads the record.
class GameplayCarrerModeLevel : public CareerLevel {
 protected:
  // The saved record, as the next load will see it.
  game::SaveData& Saved() {
    // Loading first means the caller sees only what was really stored. The returned reference is
    // the shared record itself, not a copy, so edits made through Record() without SaveGame() do
    // not survive this call.
    SaveLoadManager::LoadGame();
    return Record();
  }
  // The slot counts the career stations first, by sat1, and the missions after them. Height is not
  // compared. A missing bus ends only this helper, because a fatal assertion returns from the
  // function it stands in; the calling test goes on.
  void ExpectBusAt(int slot) {
    engine::GameObject* bus = Handler().currentBus.Get();
    ASSERT_NE(bus, nullptr);
    const glm::vec3 expected = StartPosition(slot);
    EXPECT_NEAR(bus->transform().position().x, expected.x, 0.05f);
    EXPECT_NEAR(bus->transform().position().z, expected.z, 0.05f);
    // The start yaw is in degrees about the vertical axis: 0 gives the heading (0, 0, 1) and 90
    // gives (1, 0, 0).
    const float yaw = glm::radians(StartYaw(slot));
    const glm::vec3 heading(std::sin(yaw), 0.0f, std::cos(yaw));
    // Comparing directions avoids the wrap between 0 and 360 degrees. A dot product above 0.999
    // allows a deviation of about 2.5 degrees.
    EXPECT_GT(glm::dot(bus->transform().forward(), heading), 0.999f) << "the bus takes the start pose's rotation";
  }
  // Counts matching lines over the whole log history, so a test can tell a warning given once from
  // one repeated on every call.
  size_t WarningsContaining(const std::string& text) {
    size_t count = 0;
    for (const auto& [level, line] : te->log().history())
      if (level == engine::LogLevel::Warning && line.find(text) != std::string::npos) ++count;
    return count;
  }
  // Puts a marker in each text and a distinct id in each job, so a later check can tell what
  // CreateRoute wrote from what it left alone. With firstId 40, row 3 gets id 43.
  void ResetBoard(int firstId) {
    for (size_t k = 0; k < rows.size(); ++k) {
      for (auto* label : {&rows[k]->station1, &rows[k]->station2, &rows[k]->distance, &rows[k]->price,
                          &rows[k]->PassengerCount, &rows[k]->companyName})
        (*label)->text = "-";
      // A row may have no job, in which case JobOfRow gives null and only its texts are reset.
      if (game::TakeJob* job = JobOfRow(static_cast<int>(k))) job->id = firstId + static_cast<int>(k);
    }
  }
};

// ---- Level start ----

struct StartCase {
  const char* name;
  const char* mode;
  // Index into the stations: 0 Dubai, 1 Abu Dhabi, 2 Sharjah, 3 Ajman. A mission case carries one
  // too, but its start is taken from the missions list.
  int sat1;
  int mission;        // -1 in the career
  const char* title;  // of the intro banner from the creation step on
};

// GoogleTest finds this overload through the argument's namespace, so it has to stay beside
// StartCase. Failures then print the case name instead of raw bytes.
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

// A class of its own, because only tests written with TEST_P can use the parameter; the TEST_F
// tests keep the plain fixture.
class GameplayCarrerModeStart : public GameplayCarrerModeLevel, public ::testing::WithParamInterface<StartCase> {};

}  // namespace

TEST_P(GameplayCarrerModeStart, SetsUpItsStationAFifthOfASecondIntoTheLevel) {
  const StartCase& c = GetParam();
  const bool mission = c.mission >= 0;
  Record().currentMode = c.mode;
  Record().sat1 = c.sat1;
  Record().currentMission = mission ? c.mission : 0;
  Record().currentBus = 1;
  // Two entries are needed so that index 1, the bus chosen above, exists.
  Record().busDatas.resize(2);
  Record().busDatas[1].unlocked = true;  // bought in the garage
  // A marker that is no route key: a career start has to replace it, while a mission has to leave
  // it in the save.
  Record().currentPath = "Earlier";
  Record().routeReward = 4321;  // the fare of a level played before
  BuildCareer();
  game::StationsData& start =
      mission ? *missions[static_cast<size_t>(c.mission)] : *stations[static_cast<size_t>(c.sat1)];
  // Each mission gets its own amount, 700 or 701, both different from the 4321 stored above, so
  // the final check shows whose reward was saved.
  start.reward = mission ? 700 + c.mission : 0;
  // A career departure's bay shown by the scene is hidden by the set-up.
  if (!mission) start.DestinationPoint->SetActive(true);

  EXPECT_EQ(career->MissionMode, mission);
  EXPECT_EQ(introTitle->text, c.title) << "the banner names the departure before it is first shown";
  if (mission) {
    EXPECT_EQ(career->missionModeCurrentLevel, c.mission);
    EXPECT_TRUE(start.Station->activeSelf()) << "the mission's level is switched on at creation";
    // There are two missions in these cases, so 1 - c.mission is the index of the other one.
    EXPECT_FALSE(missions[static_cast<size_t>(1 - c.mission)]->Station->activeSelf());
  }

  te.Frames(1);
  // The set-up is due at 0.2 s. Stopping at 0.18 s checks the state just before it, and 0.3 s
  // further down leaves room for the frame that crosses the limit.
  RunUntil(0.18);
  EXPECT_FALSE(start.Paths[0]->activeSelf()) << "nothing is set up before 0.2 s";
  EXPECT_TRUE(Handler().passenger.empty());
  EXPECT_FALSE(start.StartPoint->activeSelf());

  RunUntil(0.3);
  for (const auto& path : start.Paths) EXPECT_TRUE(path->activeSelf());
  // Walks both lists, so a career start must leave the missions' paths off and a mission start the
  // stations' paths. Only the first path of each is looked at.
  for (const auto* others : {&stations, &missions})
    for (game::StationsData* other : *others)
      if (other != &start) {
        EXPECT_FALSE(other->Paths[0]->activeSelf()) << other->gameObject().name();
      }
  EXPECT_EQ(Handler().currentBus.Get(), At("Buses/Bus1"));
  // Mission poses follow the station poses, so a mission's slot is an offset plus its index, while
  // a career departure uses sat1 directly.
  ExpectBusAt(mission ? 2 * level_test::kMissionCount + c.mission : c.sat1);

  // Fatal on purpose: the loop below indexes both lists with one counter, and a shorter passenger
  // list would be read past its end.
  ASSERT_EQ(Handler().passenger.size(), start.Passegers.size()) << "the station's walkers board at the front door";
  for (size_t i = 0; i < start.Passegers.size(); ++i)
    EXPECT_EQ(Handler().passenger[i].Get(), start.Passegers[i]->GetComponent<game::PassengerAI>());
  EXPECT_TRUE(Handler().midDoorPassenger.empty());
  EXPECT_TRUE(start.StartPoint->activeSelf());
  EXPECT_EQ(start.DestinationPoint->activeSelf(), mission) << "a mission's bay is there from the start";

  if (mission) {
    EXPECT_EQ(Handler().MissionModeText->text, start.t);
    EXPECT_EQ(Saved().currentPath, "Earlier") << "a mission keeps the stored route";
    EXPECT_EQ(Saved().routeReward, 700 + c.mission) << "the double reward pays the mission's own reward";
  } else {
    // At this point the key holds the departure only, for example "Sharjah" for sat1 2. It becomes
    // a full key such as "SharjahAjman" when a job is taken.
    EXPECT_EQ(Saved().currentPath, kRouteNames[static_cast<size_t>(c.sat1)]);
    EXPECT_TRUE(ShownInstructions().empty()) << "the departure's name alone is no route";
    EXPECT_TRUE(ShownBays().empty());
  }
}

// The last argument turns each case's name into the test's suffix. GoogleTest requires these to be
// unique and made of letters, digits and underscores, hence names without spaces.
INSTANTIATE_TEST_SUITE_P(
    GameplayCarrerModeStarts, GameplayCarrerModeStart,
    ::testing::Values(StartCase{"CareerDubai", "Carrer", 0, -1, "DUBAI BUS STATION"},
                      StartCase{"CareerAbuDhabi", "Carrer", 1, -1, "ABU DHABI BUS STATION"},
                      // Named in mixed case on the board, in capitals on the banner.
                      StartCase{"CareerSharjah", "Carrer", 2, -1, "SHARJAH BUS STATION"},
                      StartCase{"CareerAjman", "Carrer", 3, -1, "AJMAN BUS STATION"},
                      // A mission's banner names the mission.
                      StartCase{"FirstMission", "MissionMode", 0, 0, "MISSION 1: TAKE THE TOURISTS"},
                      StartCase{"SecondMission", "MissionMode", 3, 1, "MISSION 2: TAKE THE TOURISTS"}),
    [](const ::testing::TestParamInfo<StartCase>& param) { return std::string(param.param.name); });

TEST_F(GameplayCarrerModeLevel, CreationHandsTheControllerTheSavedBusBeforeTheControllerStarts) {
  Record().currentBus = 1;
  BuildCareer();
  // No frame has been run since BuildCareer, so the bus can only have been handed over by the
  // creation step.
  EXPECT_EQ(Handler().currentBus.Get(), At("Buses/Bus1"));
  EXPECT_FALSE(career->MissionMode);
}

TEST_F(GameplayCarrerModeLevel, ABusPastTheListIsSkippedAndTheStationIsStillSetUp) {
  Record().currentBus = 5;
  Record().sat1 = 2;
  BuildCareer();
  // An index past the bus list leaves the reference empty, and the checks below show that paths,
  // passengers and start point do not depend on having a bus.
  EXPECT_FALSE(Handler().currentBus);
  te.Frames(1);
  RunUntil(0.3);
  EXPECT_TRUE(stations[2]->Paths[1]->activeSelf());
  EXPECT_EQ(Handler().passenger.size(), stations[2]->Passegers.size());
  EXPECT_TRUE(stations[2]->StartPoint->activeSelf());
}

TEST_F(GameplayCarrerModeLevel, ADepartureOrMissionPastTheListsSetsUpNothing) {
  // The four stations have indices 0 to 3, so 4 is the first value past the end.
  Record().sat1 = 4;
  // A complete key that would show instruction 11 if it stayed in the save.
  Record().currentPath = "SharjahAjman";
  BuildCareer();
  EXPECT_EQ(introTitle->text, "BUS STATION") << "the banner keeps its own words";
  te.Frames(1);
  RunUntil(0.3);
  for (game::StationsData* station : stations) EXPECT_FALSE(station->Paths[0]->activeSelf());
  EXPECT_TRUE(Handler().passenger.empty());
  EXPECT_EQ(Saved().currentPath, "") << "no earlier route survives into this level";
  EXPECT_TRUE(ShownInstructions().empty());
  // Called directly, because the board must also cope with the bad departure: the row keeps its
  // "-" text.
  career->CreateRoute();
  EXPECT_EQ(TextOf(rows[0]->station1), "-");
  EXPECT_EQ(career->DestinationPoint(4), nullptr);
  EXPECT_EQ(career->DestinationPoint(-1), nullptr);
  EXPECT_EQ(career->DestinationPoint(3), stations[3]->DestinationPoint.Get());
  // By now the index 4 has been met by the level start, by CreateRoute and by DestinationPoint(4),
  // yet a single warning is expected.
  EXPECT_EQ(WarningsContaining("no station 4"), 1u) << "said once, not on every call";

  // Past the end of the missions. The call must return without switching on the start point of
  // either mission.
  career->missionModeCurrentLevel = 7;
  career->ActiveMissionMode();
  for (game::StationsData* mission : missions) EXPECT_FALSE(mission->StartPoint->activeSelf());
}

// ---- Route instructions ----

TEST_F(GameplayCarrerModeLevel, ActiveInstructionShowsWhatTheSavedRouteKeyNamesAndNothingForOtherKeys) {
  // Expected indices are listed in full, so an extra instruction or bay fails the case just as a
  // missing one does.
  struct KeyCase {
    std::string key;
    std::vector<int> instructions;
    std::vector<int> bays;
  };
  // Only the three keys out of Dubai bring a bay of their own. Instructions 1 and 2 each serve two
  // keys, while 4 and 9 belong to no key listed here.
  const std::vector<KeyCase> cases = {
      {"DubaiAbuDhabi", {0}, {1}},
      {"DubaiSharjah", {1}, {3}},
      {"DubaiAjman", {2}, {2}},
      {"AbuDhabiDubai", {1}, {}},
      {"AbuDhabiSharjah", {2}, {}},
      {"SharjahDubai", {3}, {}},
      {"SharjahAbuDhabi", {5}, {}},
      {"AjmanSharjah", {6}, {}},
      {"AjmanAbuDhabi", {7}, {}},
      {"AjmanDubai", {8}, {}},
      {"AbuDhabiAjman", {10}, {}},
      {"SharjahAjman", {11}, {}},
      // Keys that match nothing: a bare departure, an empty route, a station to itself, other spellings.
      {"Sharjah", {}, {}},
      {"Dubai", {}, {}},
      {"", {}, {}},
      {"SharjahSharjah", {}, {}},
      {"dubaiabudhabi", {}, {}},
      {"DubaiAbuDhabiAjman", {}, {}},
  };
  BuildCareer();
  for (const KeyCase& c : cases) {
    SCOPED_TRACE("key '" + c.key + "'");
    // Without this the objects shown by the previous case would still be active and would be
    // counted for this key.
    HideInstructionsAndBays();
    Record().currentPath = c.key;
    SaveLoadManager::SaveGame();
    // The decoy would show instruction 0 and bay 1. Any case after the first therefore fails if
    // the key is taken from memory instead of the save.
    Record().currentPath = "DubaiAbuDhabi";  // in memory only: the saved key is the one read
    career->ActiveInstruction();
    EXPECT_EQ(ShownInstructions(), c.instructions);
    EXPECT_EQ(ShownBays(), c.bays);
  }
}

TEST_F(GameplayCarrerModeLevel, InstructionsPastAShortListAreSkipped) {
  // Three instructions leave the indices 0 to 2. The keys below ask for 11, for 3 (the first one
  // missing) and for 2 (the last one present).
  BuildCareer({.instructions = 3});
  for (const auto& [key, shown] : std::vector<std::pair<std::string, std::vector<int>>>{
           {"SharjahAjman", {}}, {"SharjahDubai", {}}, {"DubaiAjman", {2}}}) {
    SCOPED_TRACE(key);
    HideInstructionsAndBays();
    Record().currentPath = key;
    SaveLoadManager::SaveGame();
    career->ActiveInstruction();
    EXPECT_EQ(ShownInstructions(), shown);
  }
  // Looks at what the last key, "DubaiAjman", left behind, since hiding happens only at the start
  // of each pass.
  EXPECT_EQ(ShownBays(), std::vector<int>{2}) << "the bay of a known key still shows";
}

// ---- Job board ----

TEST_F(GameplayCarrerModeLevel, CreateRouteFillsTheFirstSevenRowsByTheDepartureAndKeepsTheOtherIds) {
  // Marks a row whose id must stay as the scene set it. No expected station id is negative, so the
  // marker cannot be mistaken for one.
  constexpr int kKeep = -1;
  constexpr int kSceneId = 40;  // row k starts with id kSceneId + k
  struct BoardCase {
    int sat1;
    std::vector<std::string> names;
    std::vector<std::string> distances;
    std::vector<int> ids;
  };
  // Out of Dubai all seven rows get an id among 1, 2 and 3. For the other departures only rows 0
  // to 2 lead to a station of the region; rows 3 to 6 keep their id, even the last one, which
  // repeats the first row's town and distance.
  const std::vector<BoardCase> cases = {
      {0,
       {"London", "Miami", "Madrid", "Leeds", "Paris", "Bradford", "Carlisle"},
       {"139 KM", "44 KM", "30 KM", "120 KM", "123 KM", "69 KM", "139 KM"},
       {3, 2, 1, 2, 3, 2, 1}},
      {1,
       {"Dubai", "Ajman", "Sharjah", "Al Khoor", "Fujariah", "Quwain", "Dubai"},
       {"139 KM", "200 KM", "198 KM", "254 KM", "254 KM", "213 KM", "139 KM"},
       {0, 3, 2, kKeep, kKeep, kKeep, kKeep}},
      {2,
       {"Dubai", "Ajman", "Abu Dhabi", "Al Khoor", "Fujariah", "Quwain", "Dubai"},
       {"30 KM", "19 KM", "198 KM", "80 KM", "113 KM", "32 KM", "30 KM"},
       {0, 3, 1, kKeep, kKeep, kKeep, kKeep}},
      {3,
       {"Dubai", "Sharjah", "Abu Dhabi", "Al Khoor", "Fujariah", "Quwain", "Dubai"},
       {"30 KM", "19 KM", "198 KM", "80 KM", "113 KM", "32 KM", "30 KM"},
       {0, 2, 1, kKeep, kKeep, kKeep, kKeep}},
  };
  BuildCareer();
  Record().CompanyName = "Desert Line";
  for (const BoardCase& c : cases) {
    SCOPED_TRACE("departure " + kBoardNames[static_cast<size_t>(c.sat1)]);
    // Needed for each departure, because ids are not cleared by CreateRoute: after Dubai, row 3
    // would still hold id 2 and the check for a kept id would fail.
    ResetBoard(kSceneId);
    Record().sat1 = c.sat1;
    career->CreateRoute();
    for (int k = 0; k < 7; ++k) {
      SCOPED_TRACE("row " + std::to_string(k));
      const game::Routes& row = *rows[static_cast<size_t>(k)];
      EXPECT_EQ(TextOf(row.station1), kBoardNames[static_cast<size_t>(c.sat1)]);
      EXPECT_EQ(TextOf(row.station2), c.names[static_cast<size_t>(k)]);
      EXPECT_EQ(TextOf(row.distance), c.distances[static_cast<size_t>(k)]);
      const int id = c.ids[static_cast<size_t>(k)];
      // A kept row is expected at its own marker, for example 44 for row 4.
      EXPECT_EQ(JobOfRow(k)->id, id == kKeep ? kSceneId + k : id);
      EXPECT_EQ(TextOf(row.companyName), "Desert Line");
    }
  }
}

TEST_F(GameplayCarrerModeLevel, ADepartureTheBoardDoesNotKnowOnlyGetsItsNameAndTheFares) {
  BuildCareer();
  ResetBoard(40);
  // Only the name changes; the index 1 stays valid. That the towns and distances then stay "-"
  // shows the board is chosen by the station's name, not by its index.
  stations[1]->stationName = "Umm Al Quwain";
  Record().sat1 = 1;
  career->CreateRoute();
  for (int k = 0; k < 7; ++k) {
    SCOPED_TRACE("row " + std::to_string(k));
    EXPECT_EQ(TextOf(rows[static_cast<size_t>(k)]->station1), "Umm Al Quwain");
    EXPECT_EQ(TextOf(rows[static_cast<size_t>(k)]->station2), "-");
    EXPECT_EQ(TextOf(rows[static_cast<size_t>(k)]->distance), "-");
    EXPECT_EQ(JobOfRow(k)->id, 40 + k);
    // The fare does not depend on the departure being known, so price and reward are filled even
    // where the destination is not.
    EXPECT_NE(TextOf(rows[static_cast<size_t>(k)]->price), "-");
    EXPECT_GT(JobOfRow(k)->reward, 0);
  }
}

TEST_F(GameplayCarrerModeLevel, EveryRowCarries24To30PassengersAtFortyFiveCoinsEachOverManySeeds) {
  BuildCareer();
  Record().sat1 = 2;
  std::set<int> seen;
  int boardsWithMixedCounts = 0;
  // 300 boards of 7 rows give 2100 draws over 7 possible counts, enough for both ends to turn up.
  // Fixed seeds make each run repeat the same draws.
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    te->random().Seed(seed);
    career->CreateRoute();
    std::set<int> onThisBoard;
    for (int k = 0; k < 7; ++k) {
      const game::Routes& row = *rows[static_cast<size_t>(k)];
      const int passengers = std::stoi(TextOf(row.PassengerCount));
      const int price = std::stoi(TextOf(row.price));
      ASSERT_GE(passengers, 24) << "seed " << seed;
      ASSERT_LE(passengers, 30) << "seed " << seed;
      // Fares therefore run from 24 * 45 = 1080 to 30 * 45 = 1350.
      ASSERT_EQ(price, passengers * 45) << "seed " << seed;
      ASSERT_EQ(JobOfRow(k)->reward, price) << "the job pays the fare shown";
      seen.insert(passengers);
      onThisBoard.insert(passengers);
    }
    if (onThisBoard.size() > 1) ++boardsWithMixedCounts;
  }
  EXPECT_EQ(seen, (std::set<int>{24, 25, 26, 27, 28, 29, 30})) << "both ends of the range occur";
  // With one draw per row, seven equal counts on a board are very rare; a single draw shared by
  // the rows would leave this counter at 0.
  EXPECT_GT(boardsWithMixedCounts, 250) << "each row draws its own count";
}

TEST_F(GameplayCarrerModeLevel, AShortBoardIsFilledAsFarAsItGoesWithOneWarning) {
  BuildCareer({.rows = 3});
  Record().sat1 = 2;
  career->CreateRoute();
  // The second call is there for the warning count at the end: the board is filled again, but the
  // short list is reported once.
  career->CreateRoute();
  EXPECT_EQ(TextOf(rows[0]->station2), "Dubai");
  EXPECT_EQ(TextOf(rows[1]->station2), "Ajman");
  EXPECT_EQ(TextOf(rows[2]->station2), "Abu Dhabi");
  EXPECT_EQ(JobOfRow(1)->id, 3);
  EXPECT_EQ(JobOfRow(2)->id, 1);
  for (int k = 0; k < 3; ++k) EXPECT_GE(JobOfRow(k)->reward, 24 * 45);
  EXPECT_EQ(WarningsContaining("job board has 3 rows"), 1u);
}

TEST_F(GameplayCarrerModeLevel, ARowWithoutAJobGetsItsTextsAndTheOtherRowsTheirJobs) {
  BuildCareer({.rowWithoutJob = 2});
  // Two different gaps are covered: row 2 has a button without a job, row 4 has no button
  // reference. Neither may stop the rows after it from being filled.
  rows[4]->TakeJob = nullptr;  // and a row with no button at all
  Record().sat1 = 2;
  career->CreateRoute();
  EXPECT_EQ(JobOfRow(2), nullptr);
  for (int k : {2, 4}) {
    SCOPED_TRACE("row " + std::to_string(k));
    EXPECT_EQ(TextOf(rows[static_cast<size_t>(k)]->station1), "Sharjah");
    EXPECT_NE(TextOf(rows[static_cast<size_t>(k)]->station2), "-");
    EXPECT_NE(TextOf(rows[static_cast<size_t>(k)]->price), "-");
  }
  for (int k : {0, 1, 3, 5, 6}) EXPECT_EQ(JobOfRow(k)->reward, std::stoi(TextOf(rows[static_cast<size_t>(k)]->price)));
  EXPECT_EQ(JobOfRow(1)->id, 3);
}

// ---- Taking a job ----

namespace {

// The key joins the departure's name and the destination's, so sat1 2 with destination 3 gives
// "SharjahAjman". The destination is the job's id, which need not match the town printed on the
// row.
struct JobCase {
  const char* name;
  int sat1;
  int row;
  int destination;
  const char* key;
  std::vector<int> instructions;
  std::vector<int> bays;
};

void PrintTo(const JobCase& c, std::ostream* os) { *os << c.name; }

class GameplayCarrerModeJob : public GameplayCarrerModeLevel, public ::testing::WithParamInterface<JobCase> {};

}  // namespace

TEST_P(GameplayCarrerModeJob, TakingARowsJobStoresTheRouteAndShowsItsInstructionAndDestination) {
  const JobCase& c = GetParam();
  Record().currentMode = "Carrer";
  Record().sat1 = c.sat1;
  Record().CompanyName = "Gulf Express";
  BuildCareer();
  te.Frames(1);
  // The station set-up has to be over before a job is taken, because it writes the bare departure
  // as the route and would overwrite the job's key.
  RunUntil(0.3);
  ASSERT_EQ(Saved().currentPath, kRouteNames[static_cast<size_t>(c.sat1)]);

  // The intro shows the board; each of its rows asks for the board to be filled.
  Handler().RoutePanel->SetActive(true);
  te.Frames(1);  // the buttons' Start wires their clicks
  game::TakeJob* job = JobOfRow(c.row);
  ASSERT_NE(job, nullptr);
  EXPECT_EQ(job->id, c.destination);
  EXPECT_EQ(TextOf(rows[static_cast<size_t>(c.row)]->companyName), "Gulf Express");
  // Read before the press, since passenger counts are drawn anew whenever the board is filled and
  // the saved reward must equal the fare on display now.
  const int fare = std::stoi(TextOf(rows[static_cast<size_t>(c.row)]->price));
  ASSERT_TRUE(job->button->Press());

  // Reloads the record, so the three checks below prove that the press stored the route and did
  // not merely change it in memory.
  const game::SaveData& saved = Saved();
  EXPECT_EQ(saved.currentPath, c.key);
  EXPECT_EQ(saved.sat2, c.destination);
  EXPECT_EQ(saved.routeReward, fare);
  EXPECT_EQ(ShownInstructions(), c.instructions);
  // The bays come from two sources, the route key and the job's destination. For "DubaiAjman"
  // these are 2 and 3, so both show; for "DubaiAbuDhabi" both are 1.
  EXPECT_EQ(ShownBays(), c.bays);
  EXPECT_FALSE(Handler().RoutePanel->activeSelf());
  EXPECT_TRUE(Handler().FirstStartEnginePanel->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(GameplayCarrerModeJobs, GameplayCarrerModeJob,
                         ::testing::Values(JobCase{"SharjahToAjman", 2, 1, 3, "SharjahAjman", {11}, {3}},
                                           JobCase{"AjmanToSharjah", 3, 1, 2, "AjmanSharjah", {6}, {2}},
                                           JobCase{"AbuDhabiToDubai", 1, 0, 0, "AbuDhabiDubai", {1}, {0}},
                                           // A town outside the region keeps the scene's destination, the hub.
                                           JobCase{"AbuDhabiAlKhoorRowToDubai", 1, 3, 0, "AbuDhabiDubai", {1}, {0}},
                                           // Out of Dubai the key's own bay shows as well as the job's.
                                           JobCase{"DubaiLondonRowToAjman", 0, 0, 3, "DubaiAjman", {2}, {2, 3}},
                                           JobCase{"DubaiMadridRowToAbuDhabi", 0, 2, 1, "DubaiAbuDhabi", {0}, {1}}),
                         [](const ::testing::TestParamInfo<JobCase>& param) { return std::string(param.param.name); });

TEST_F(GameplayCarrerModeLevel, ASchoolBusLevelGetsNoCareerDeparture) {
  // The courtesy levels ("Jungle") are told apart the same way (CourtesyModeLevels::PlaysMode).
  Record().currentMode = "Snow";
  // Departure and route are both valid for a career, so the mode alone must keep the station, its
  // passengers and instruction 11 from appearing.
  Record().sat1 = 2;
  Record().currentPath = "SharjahAjman";
  BuildCareer();
  EXPECT_EQ(introTitle->text, "BUS STATION") << "no station named on the banner";
  te.Frames(1);
  // Well past the 0.2 s at which a career level would have set up its station.
  RunUntil(0.5);
  for (game::StationsData* station : stations) {
    EXPECT_FALSE(station->Paths[0]->activeSelf());
    EXPECT_FALSE(station->StartPoint->activeSelf());
  }
  EXPECT_TRUE(Handler().passenger.empty()) << "no station passengers to board";
  EXPECT_TRUE(ShownInstructions().empty()) << "no career route shown";
  EXPECT_EQ(Saved().currentPath, "SharjahAjman") << "the career's route is left as it was";
}
