// The opponents' name tags of a race: the names from the record, the live position and the
// finish table, written once per opponent in finishing order.

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/world/passengers/AiStats.h"
#include "game/world/passengers/PassengerTestScene.h"

using game::AiStats;
using passenger_test::PassengerScene;
using passenger_test::StandingsProbe;

namespace {

// Checks how an opponent's tag turns its number into a name, a picture, a live position and a line
// in the finish table. The fixture gives the handler four table lines and three pictures, then
// saves a record with three opponents before a test creates its tags. Tags take up their name and
// picture in the first frame, so tests run one before reading them or sending a finish. The
// handler's racerReached is shared by the tags and serves both as the count of finishers and as
// the next table index.
class PassengerAiStatsRace : public PassengerScene {
 protected:
  PassengerAiStatsRace() {
    for (int i = 0; i < 4; ++i) {
      engine::GameObject& line = world().CreateObject("Finish" + std::to_string(i));
      handler->RaceerNames.emplace_back(&line.AddComponent<engine::Text>());
      engine::GameObject& picture = world().CreateObject("FinishPicture" + std::to_string(i));
      handler->RacersAvatar.emplace_back(&picture.AddComponent<engine::Image>());
    }
    for (int i = 0; i < 3; ++i) handler->avatars.push_back(std::make_shared<engine::Sprite>());
    Record().Player1Name = "Rashid";
    Record().Player2Name = "Mona";
    Record().Player3Name = "Tariq";
    // The pictures are deliberately out of step with the player numbers (2, 0, 1), so a tag that
    // used its own number as the picture index would show the wrong one.
    Record().Player1Avatar = 2;
    Record().Player2Avatar = 0;
    Record().Player3Avatar = 1;
    // Saved before any tag exists, so the tags find these values when they start.
    game::SaveLoadManager::SaveGame();
  }

  // The number and the three widgets are set before the next frame runs, which is when the tag
  // first uses them.
  AiStats& Tag(int no) {
    engine::GameObject& bus = world().CreateObject("Opponent" + std::to_string(no));
    auto& stats = bus.AddComponent<AiStats>();
    stats.no = no;
    stats.rank = &world().CreateObject("Rank", &bus.transform()).AddComponent<engine::Text>();
    stats.name = &world().CreateObject("Name", &bus.transform()).AddComponent<engine::Text>();
    stats.avatar = &world().CreateObject("Avatar", &bus.transform()).AddComponent<engine::Image>();
    return stats;
  }
  std::string Line(int i) { return handler->RaceerNames[static_cast<size_t>(i)]->text; }
};

}  // namespace

TEST_F(PassengerAiStatsRace, EachTagShowsItsOpponentsNameAndPictureFromTheRecord) {
  struct Case {
    int no;
    std::string name;
    int avatar;
  };
  // The last row has no opponent in the record: number 3 must give an empty name and no picture,
  // with -1 standing for the missing picture.
  const std::vector<Case> cases = {{0, "Rashid", 2}, {1, "Mona", 0}, {2, "Tariq", 1}, {3, "", -1}};
  std::vector<AiStats*> tags;
  for (const Case& c : cases) tags.push_back(&Tag(c.no));
  te.Frames(1);
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(tags[i]->name->text, cases[i].name) << "no " << cases[i].no;
    const auto expected = cases[i].avatar < 0 ? nullptr : handler->avatars[static_cast<size_t>(cases[i].avatar)];
    EXPECT_EQ(tags[i]->avatar->sprite, expected) << "no " << cases[i].no;
  }
}

TEST_F(PassengerAiStatsRace, AnOpponentCrossingTheFinishTwiceIsRecordedOnce) {
  AiStats& first = Tag(1);
  AiStats& second = Tag(2);
  te.Frames(1);
  engine::Collider& finish = ColliderTagged("RaceFinish", "Finish");
  engine::Collider& road = ColliderTagged("Untagged", "Road");
  handler->racerReached = 1;  // the player's bus finished first

  first.OnTriggerEnter(road);
  EXPECT_EQ(handler->racerReached, 1) << "only the finish line counts";
  first.OnTriggerEnter(finish);
  first.OnTriggerEnter(finish);
  second.OnTriggerEnter(finish);
  EXPECT_EQ(handler->racerReached, 3);
  EXPECT_EQ(Line(1), "Mona");
  EXPECT_EQ(Line(2), "Tariq");
  EXPECT_EQ(Line(3), "");
  EXPECT_EQ(handler->RacersAvatar[1]->sprite, handler->avatars[0]);
  EXPECT_EQ(handler->RacersAvatar[2]->sprite, handler->avatars[1]);
}

TEST_F(PassengerAiStatsRace, AFinishPastTheEndOfTheTableIsCountedWithoutAWrite) {
  AiStats& late = Tag(0);
  te.Frames(1);
  // The table has indices 0 to 3, so 4 is the first one past its end. The finish still raises the
  // count to 5, but no line may be written.
  handler->racerReached = 4;
  late.OnTriggerEnter(ColliderTagged("RaceFinish", "Finish"));
  EXPECT_EQ(handler->racerReached, 5);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Line(i), "") << i;
}

TEST_F(PassengerAiStatsRace, TheLivePositionShowsOnceTheRaceHasStartedWithTheLeaderAt1) {
  auto& standings = world().CreateObject("Ranking").AddComponent<StandingsProbe>();
  AiStats& leader = Tag(0);
  AiStats& last = Tag(2);
  // A placeholder makes a write before the start visible, even a write of an empty string.
  leader.rank->text = "-";
  te.Frames(1);
  EXPECT_EQ(leader.rank->text, "-") << "nothing before the start";
  standings.started = true;
  // The ranks are matched by opponent number: number 0 has rank 1 and number 2 has rank 4, giving
  // 1/4 and 4/4.
  standings.ranks = {1, 3, 4, 2};
  te.Frames(1);
  EXPECT_EQ(leader.rank->text, "1/4");
  EXPECT_EQ(last.rank->text, "4/4");
}
