// Leaving the career level's opening conversation for the driving view.

#include <string>
#include <vector>

#include "game/world/passengers/JobsPanel.h"
#include "game/world/passengers/PassengerTestScene.h"

using passenger_test::PassengerScene;

namespace {

// Sets up the scene as it stands during the opening conversation, calls TakeJob once and checks,
// without running a frame, that each object has switched over.
class JobsPanelLeave : public PassengerScene {};

}  // namespace

TEST_F(JobsPanelLeave, TakingThePanelSwapsTheCutsceneForTheDoorViewAndTheObjective) {
  engine::GameObject& cutscene = world().CreateObject("StartCutscene");
  engine::GameObject& camera = world().CreateObject("VehicleCamera");
  // The camera, wheel input and objective panel start hidden, so finding them shown afterwards
  // proves that TakeJob did it.
  camera.SetActive(false);
  handler->WheelInput->SetActive(false);
  handler->ObjectivePanel->SetActive(false);
  engine::GameObject& panelObject = world().CreateObject("JobsPanel");
  auto& panel = panelObject.AddComponent<game::JobsPanel>();
  panel.d = &cutscene;
  panel.VehicleCamera = &camera;

  panel.TakeJob();
  EXPECT_FALSE(cutscene.activeSelf());
  EXPECT_TRUE(camera.activeSelf());
  // Comparing the whole list also rules out a second camera switch or another call to the cabin.
  EXPECT_EQ(cabin->calls, std::vector<std::string>{"SwitchCam"});
  EXPECT_TRUE(handler->WheelInput->activeSelf());
  EXPECT_FALSE(panelObject.activeSelf());
  EXPECT_TRUE(handler->ObjectivePanel->activeSelf());
}
