// The level's intro banner: it hides itself after its time and hands over to the job board in a
// career level or to the cabin buttons in a courtesy or mission level, with the level's
// announcement.

#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "game/core/SoundManager.h"
#include "game/level/CareerLevelScene.h"
#include "game/level/DeactiveItself.h"

using game::SoundManager;
using level_test::CareerLevel;

namespace {

using ClipField = SoundManager::Clip SoundManager::*;

// Emitter names of the announcements the hand-over may play (the waterfall route's emitter carries
// the city route's name).
const std::vector<std::string> kAnnouncementEmitters = {"HotelToAirport", "WaterfallToCity", "AirportToHotel",
                                                        "CityToSchool"};

// Puts the intro banner into a career level. Tests write the record before BuildIntro, because
// loading the level saves it, and change the handler only afterwards, once the level exists.
// BuildIntro runs no frame, so such changes are in place before the banner's time starts to count.
class DeactiveItselfIntro : public CareerLevel {
 protected:
  // The level with its career script, the cabin buttons hidden, and the intro banner on the
  // canvas, shown with the level.
  void BuildIntro(float seconds) {
    // Loads the level and builds the career script, so it must precede the handler and canvas
    // lookups below.
    BuildCareer();
    // Hidden here so that cabin buttons seen later can only have been shown by the hand-over.
    Handler().WheelInput->SetActive(false);
    engine::GameObject& canvas = *At("Canvas");
    missionPanel = &te->world().CreateObject("MissionModePanel", &canvas.transform());
    missionPanel->SetActive(false);
    introObject = &te->world().CreateObject("Intro", &canvas.transform());
    // The time and the panel are set before Attach, so the script already has them when it joins
    // the object. The raw pointer kept in intro is good for as long as the object holds the
    // script.
    auto banner = std::make_shared<game::DeactiveItself>();
    banner->time = seconds;
    banner->missionModePanel = missionPanel;
    introObject->Attach(banner);
    intro = banner.get();
  }
  bool BoardShown() { return Handler().RoutePanel->activeSelf(); }
  bool HintShown() { return Handler().MissionPanel->activeSelf(); }
  bool CabinShown() { return Handler().WheelInput->activeSelf(); }
  // The announcement emitter named `name`, or nullptr when none played.
  engine::AudioSource* Announcement(const std::string& name) {
    // An announcement plays from a clone, which bears the original's name plus "(Clone)", as in
    // "HotelToAirport(Clone)". Finding one therefore means that it was played.
    engine::GameObject* emitter = At(name + "(Clone)");
    return emitter ? emitter->GetComponent<engine::AudioSource>() : nullptr;
  }

  engine::GameObject* missionPanel = nullptr;
  engine::GameObject* introObject = nullptr;
  // Stays null until BuildIntro has run, which the Skip test uses to build the level only once.
  game::DeactiveItself* intro = nullptr;
};

// Emitter and clip are listed apart because the emitter's name does not settle the clip:
// "WaterfallToCity" carries BusStationToWaterfall for slot 1 and WaterfallToCity for slot 3.
struct Announced {
  std::string emitter;
  ClipField clip;
};

// The mode, last mode, courtesy flag and mission are the input; the fields from board on are what
// must be seen after the hand-over. Rows are filled by position, so the order of the fields
// matters.
struct HandOverCase {
  // Also becomes the end of the test's name, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  const char* mode;
  const char* lastMode;
  bool courtesy;
  int mission;  // the record's currentMission
  bool board;   // the job board and the route hint
  bool cabin;
  // Follows lastMode, not mode: a career level entered after a mission shows the panel as well as
  // the job board.
  bool missionPanel;
  // These must play and the rest of the four known emitters must not; an empty list demands
  // silence from all four.
  std::vector<Announced> announcements;
};

// GoogleTest finds this through the argument's namespace and prints the case's name in failures,
// not its raw bytes. It has to stay in the same namespace as HandOverCase.
void PrintTo(const HandOverCase& c, std::ostream* os) { *os << c.name; }

// The fixture already descends from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DeactiveItselfHandOver : public DeactiveItselfIntro, public ::testing::WithParamInterface<HandOverCase> {};

}  // namespace

TEST_P(DeactiveItselfHandOver, WithTimeZeroTheBannerHandsOverOnTheNextFrame) {
  const HandOverCase& c = GetParam();
  Record().currentMode = c.mode;
  Record().lastMode = c.lastMode;
  Record().currentMission = c.mission;
  BuildIntro(0.0f);
  Handler().CourtesyMode = c.courtesy;
  // Even with a time of zero the banner waits for a frame, so building the level alone must not
  // hide it.
  EXPECT_TRUE(introObject->activeSelf());

  te.Frames(1);
  EXPECT_FALSE(introObject->activeSelf());
  EXPECT_EQ(BoardShown(), c.board);
  EXPECT_EQ(HintShown(), c.board);
  EXPECT_EQ(CabinShown(), c.cabin);
  EXPECT_EQ(missionPanel->activeSelf(), c.missionPanel);

  ASSERT_TRUE(SoundManager::Instance);
  // Starts with all four names and loses each one that is expected and found. In
  // CareerAfterAMission, CityToSchool and HotelToAirport are struck out, which leaves
  // WaterfallToCity and AirportToHotel to be checked for silence.
  std::set<std::string> silent(kAnnouncementEmitters.begin(), kAnnouncementEmitters.end());
  for (const Announced& expected : c.announcements) {
    SCOPED_TRACE(expected.emitter);
    engine::AudioSource* source = Announcement(expected.emitter);
    ASSERT_NE(source, nullptr) << "announced";
    // The member pointer is applied to the live sound manager, so the clip is compared with the
    // one that field holds now.
    EXPECT_EQ(source->clip, SoundManager::Instance.Get()->*expected.clip);
    EXPECT_TRUE(source->isPlaying());
    silent.erase(expected.emitter);
  }
  for (const std::string& name : silent) EXPECT_EQ(Announcement(name), nullptr) << name << " is not announced";
}

// In career mode the record's currentMission picks the announcement for slots 0 to 3, and slot 4
// has none. The last case mixes both sides: the last mode adds the mission panel and CityToSchool,
// while the career mode still brings the board and its own announcement.
INSTANTIATE_TEST_SUITE_P(
    DeactiveItselfHandOvers, DeactiveItselfHandOver,
    ::testing::Values(HandOverCase{"CareerSlot0",
                                   "Carrer",
                                   "",
                                   false,
                                   0,
                                   true,
                                   false,
                                   false,
                                   {{"HotelToAirport", &SoundManager::HotelToAirport}}},
                      HandOverCase{"CareerSlot1",
                                   "Carrer",
                                   "",
                                   false,
                                   1,
                                   true,
                                   false,
                                   false,
                                   {{"WaterfallToCity", &SoundManager::BusStationToWaterfall}}},
                      HandOverCase{"CareerSlot2",
                                   "Carrer",
                                   "",
                                   false,
                                   2,
                                   true,
                                   false,
                                   false,
                                   {{"AirportToHotel", &SoundManager::AirportToHotel}}},
                      HandOverCase{"CareerSlot3",
                                   "Carrer",
                                   "",
                                   false,
                                   3,
                                   true,
                                   false,
                                   false,
                                   {{"WaterfallToCity", &SoundManager::WaterfallToCity}}},
                      HandOverCase{"CareerSlot4HasNoAnnouncement", "Carrer", "", false, 4, true, false, false, {}},
                      HandOverCase{"Courtesy", "Jungle", "", true, 0, false, true, false, {}},
                      HandOverCase{"Mission",
                                   "MissionMode",
                                   "MissionMode",
                                   false,
                                   0,
                                   false,
                                   true,
                                   true,
                                   {{"CityToSchool", &SoundManager::CityToSchool}}},
                      HandOverCase{"CareerAfterAMission",
                                   "Carrer",
                                   "MissionMode",
                                   false,
                                   0,
                                   true,
                                   false,
                                   true,
                                   {{"CityToSchool", &SoundManager::CityToSchool},
                                    {"HotelToAirport", &SoundManager::HotelToAirport}}}),
    [](const ::testing::TestParamInfo<HandOverCase>& param) { return std::string(param.param.name); });

TEST_F(DeactiveItselfIntro, TheBannerStaysForItsTimeAndHandsOverAgainEachTimeItIsShown) {
  BuildIntro(4.0f);
  te.Frames(1);
  // RunUntil takes a point in time and RunFor a length. The checks at 3.95 and 4.05 close in on
  // the four seconds from both sides, leaving a few frames of slack.
  RunUntil(3.95);
  EXPECT_TRUE(introObject->activeSelf());
  EXPECT_FALSE(BoardShown());
  RunUntil(4.05);
  EXPECT_FALSE(introObject->activeSelf());
  EXPECT_TRUE(BoardShown());

  // The first hand-over left the board up; it is hidden by hand so that its return can be put down
  // to the second one.
  Handler().RoutePanel->SetActive(false);
  introObject->SetActive(true);
  // Showing the banner again must restart the full four seconds: nothing after 3.9, handed over by
  // 4.1.
  RunFor(3.9);
  EXPECT_FALSE(BoardShown());
  RunFor(0.2);
  EXPECT_FALSE(introObject->activeSelf());
  EXPECT_TRUE(BoardShown());
}

TEST_F(DeactiveItselfIntro, HidingTheBannerEarlyCancelsItsHandOver) {
  BuildIntro(1.0f);
  te.Frames(1);
  introObject->SetActive(false);
  // Runs half a second past the moment the hand-over was due, so a timer that outlived the banner
  // would have shown the board.
  RunUntil(1.5);
  EXPECT_FALSE(BoardShown());
  EXPECT_FALSE(HintShown());
}

TEST_F(DeactiveItselfIntro, SkipShowsTheMissionPanelOnlyWhenTheSavedLastLevelWasAMission) {
  for (const auto& [saved, shown] :
       std::vector<std::pair<std::string, bool>>{{"MissionMode", true}, {"Carrer", false}}) {
    SCOPED_TRACE(saved);
    Record().lastMode = saved;
    // Saving comes before the in-memory value is flipped below, so that the file and the memory
    // disagree and the panel reveals which of them Skip used.
    game::SaveLoadManager::SaveGame();
    // Built in the first round only. Thirty seconds is far longer than the test runs, so the
    // banner's own hand-over cannot touch the panel.
    if (intro == nullptr) BuildIntro(30.0f);
    // The first round leaves the panel shown, which would spoil the second, where it must stay
    // hidden.
    missionPanel->SetActive(false);
    Record().lastMode = shown ? "Carrer" : "MissionMode";  // in memory only: Skip reads the saved record
    intro->Skip();
    EXPECT_EQ(missionPanel->activeSelf(), shown);
    EXPECT_TRUE(introObject->activeSelf()) << "Skip leaves the banner to its own time";
  }
}
