// Taking a career job: the board filled when it opens, the destination and the fare stored and
// saved, the route instruction chosen from the saved route, the destination zone and the driving
// screen shown.

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "game/world/passengers/PassengerTestScene.h"
#include "game/world/passengers/TakeJob.h"

using game::SaveLoadManager;
using game::TakeJob;
using passenger_test::PassengerScene;

namespace {

// Puts job rows on a hidden board beneath the route panel, presses their buttons and checks three
// things: the record read back from the save, the calls the level probe noted, and the panels
// shown or hidden. A row needs one frame between its creation and the press, because its click is
// wired in Start. The fixture saves a known departure first, so what a later load returns can be
// told from what the job stored.
class TakeJobBoard : public PassengerScene {
 protected:
  TakeJobBoard() {
    // One hidden destination for each of the four station names in Job, so ids 0 to 3 have a zone
    // to show while id 7 gets a null from DestinationPoint.
    for (int i = 0; i < 4; ++i) {
      engine::GameObject& destination = world().CreateObject("Destination" + std::to_string(i));
      destination.SetActive(false);
      levelProbe->destinations.emplace_back(&destination);
    }
    board = &world().CreateObject("RouteBoard", &handler->RoutePanel->transform());
    board->SetActive(false);
    // These start hidden so that finding them active after the press is proof that taking the job
    // showed them.
    handler->GameplayPanel->SetActive(false);
    handler->WheelInput->SetActive(false);
    handler->FirstStartEnginePanel->SetActive(false);
    Record().currentPath = "Sharjah";  // the departure, stored by the career script at the start
    Record().sat2 = 0;
    SaveLoadManager::SaveGame();
  }

  // A job row's button on the board.
  TakeJob& Job(int id, int reward) {
    engine::GameObject& row = world().CreateObject("Job" + std::to_string(id), &board->transform());
    auto& button = row.AddComponent<engine::Button>();
    auto& job = row.AddComponent<TakeJob>();
    job.button = &button;
    job.id = id;
    job.reward = reward;
    job.StationNames = {"Dubai", "AbuDhabi", "Sharjah", "Ajman"};
    return job;
  }
  // Loads before handing out the record, so expectations see what reached the save and not values
  // that were only set in memory.
  game::SaveData& Saved() {
    SaveLoadManager::LoadGame();
    return Record();
  }

  engine::GameObject* board = nullptr;
};

}  // namespace

TEST_F(TakeJobBoard, EachOpeningOfTheBoardAsksTheCareerScriptToFillItsRows) {
  Job(0, 1080);
  Job(3, 1350);
  EXPECT_EQ(levelProbe->Count("CreateRoute"), 0) << "a hidden board is not filled";
  board->SetActive(true);
  EXPECT_EQ(levelProbe->Count("CreateRoute"), 2) << "once per row";
  board->SetActive(false);
  board->SetActive(true);
  EXPECT_EQ(levelProbe->Count("CreateRoute"), 4);
}

TEST_F(TakeJobBoard, TakingAJobSavesTheDestinationTheRouteAndTheFareOfEveryBoardRow) {
  // The rows carry 24 to 30 passengers at 45 coins each: fares from 1080 to 1350.
  for (int passengers = 24; passengers <= 30; ++passengers) {
    const int fare = passengers * 45;
    // The ids run 0, 1, 2, 3, 0, 1, 2 over the seven fares. With 26 passengers the fare is 1170
    // and the id 2, so the expected path is "SharjahSharjah".
    const int id = passengers % 4;
    SCOPED_TRACE("fare " + std::to_string(fare));
    // The expected path is the departure followed by one station name, so each pass has to begin
    // from the departure alone, both in memory and in the save.
    Record().currentPath = "Sharjah";
    Record().sat2 = 0;
    Record().routeReward = 0;
    SaveLoadManager::SaveGame();
    board->SetActive(true);
    TakeJob& job = Job(id, fare);
    te.Frames(1);  // Start wires the click
    ASSERT_TRUE(job.button->Press());

    const std::vector<std::string> names = {"Dubai", "AbuDhabi", "Sharjah", "Ajman"};
    // The probe copies the path at the moment ActiveInstruction is called, so this fails if the
    // path is completed only after that call.
    EXPECT_EQ(levelProbe->pathAtInstruction, "Sharjah" + names[static_cast<size_t>(id)])
        << "the instruction is chosen from the saved route";
    game::SaveData& saved = Saved();
    EXPECT_EQ(saved.sat2, id) << "the destination outlives the load that follows it";
    EXPECT_EQ(saved.currentPath, "Sharjah" + names[static_cast<size_t>(id)]);
    EXPECT_EQ(saved.routeReward, fare);
    EXPECT_TRUE(levelProbe->destinations[static_cast<size_t>(id)]->activeSelf());
    EXPECT_FALSE(handler->RoutePanel->activeSelf());
    EXPECT_TRUE(handler->GameplayPanel->activeSelf());
    EXPECT_TRUE(handler->WheelInput->activeSelf());
    EXPECT_TRUE(handler->FirstStartEnginePanel->activeSelf());

    // Ids 0 to 2 come up twice, and a zone left showing would satisfy the second check by itself.
    // The route panel is the board's parent, so it must be active again for the next row to start.
    levelProbe->destinations[static_cast<size_t>(id)]->SetActive(false);
    handler->RoutePanel->SetActive(true);
    world().Destroy(job.gameObject());
    te.Frames(1);
  }
}

TEST_F(TakeJobBoard, AJobPastTheStationNamesLeavesTheRouteAsItIsAndStillStoresTheFare) {
  board->SetActive(true);
  TakeJob& job = Job(7, 1215);
  te.Frames(1);
  ASSERT_TRUE(job.button->Press());
  EXPECT_EQ(levelProbe->Count("ActiveInstruction"), 1);
  EXPECT_EQ(levelProbe->pathAtInstruction, "Sharjah") << "the departure alone matches no route";
  game::SaveData& saved = Saved();
  EXPECT_EQ(saved.currentPath, "Sharjah");
  EXPECT_EQ(saved.sat2, 7);
  EXPECT_EQ(saved.routeReward, 1215);
  for (const auto& destination : levelProbe->destinations) EXPECT_FALSE(destination->activeSelf());
  EXPECT_TRUE(handler->FirstStartEnginePanel->activeSelf());
}

TEST_F(TakeJobBoard, AButtonWhoseJobIsGoneDoesNothing) {
  board->SetActive(true);
  TakeJob& job = Job(1, 1125);
  // Only the job component is destroyed, so the row and its button stay and can still be pressed.
  // The reference is taken first because the job can't be asked for it afterwards.
  engine::Button& button = *job.button;
  te.Frames(1);
  world().Destroy(job);
  te.Frames(1);
  button.Press();
  EXPECT_EQ(levelProbe->Count("ActiveInstruction"), 0);
  EXPECT_EQ(Saved().routeReward, 0);
}
