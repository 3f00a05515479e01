// What the level does for the roadside activities: a mission's activity done switches the first
// mission level's activity objects over, in mission mode only; the drive-through's bar is the
// first child's image of the wash slider; the screens the activities name are shown and hidden.

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/level/CareerLevelScene.h"
#include "game/level/GameplayCarrerMode.h"
#include "game/level/StationsData.h"

namespace {

class RoadsideSide : public level_test::CareerLevel {
 protected:
  engine::GameObject& Object(const std::string& name, bool active) {
    engine::GameObject& object = te->world().CreateObject(name);
    object.SetActive(active);
    return object;
  }
  game::RoadsideLevel& Level() { return Handler(); }
};

}  // namespace

TEST_F(RoadsideSide, AMissionsActivityDoneSwitchesTheFirstMissionsObjectsOverInMissionModeOnly) {
  BuildCareer();
  te.Frames(1);
  engine::GameObject& before = Object("RockOnTheRoad", true);
  engine::GameObject& after = Object("OpenRoad", false);
  missions[0]->activityOff.emplace_back(&before);
  missions[0]->activityOn.emplace_back(&after);
  for (const bool missionMode : {false, true}) {
    career->MissionMode = missionMode;
    Level().MissionActivityDone();
    EXPECT_EQ(before.activeSelf(), !missionMode) << missionMode;
    EXPECT_EQ(after.activeSelf(), missionMode) << missionMode;
  }
}

TEST_F(RoadsideSide, TheWashBarIsTheFirstChildsImageAndAMissingPartIsSkipped) {
  BuildCareer();
  te.Frames(1);
  Level().SetCarWashProgress(0.5f);  // no slider in this level: nothing to do
  engine::GameObject& slider = Object("carWashingSlider", false);
  engine::GameObject& fill = te->world().CreateObject("Fill", &slider.transform());
  auto& image = fill.AddComponent<engine::Image>();
  te->world().CreateObject("Label", &slider.transform()).AddComponent<engine::Image>();
  Handler().carWashingSlider = &slider;
  Level().SetCarWashProgress(0.25f);
  EXPECT_FLOAT_EQ(image.fillAmount, 0.25f);
  EXPECT_FALSE(Level().RoadsideScreenShown(game::RoadsideScreen::carWashingSlider));
  Level().ShowRoadsideScreen(game::RoadsideScreen::carWashingSlider, true);
  EXPECT_TRUE(slider.activeSelf());
  EXPECT_TRUE(Level().RoadsideScreenShown(game::RoadsideScreen::carWashingSlider));
  Handler().FuelStationPanel = {};
  Level().ShowRoadsideScreen(game::RoadsideScreen::FuelStationPanel, true);  // the level lacks it
  EXPECT_FALSE(Level().RoadsideScreenShown(game::RoadsideScreen::FuelStationPanel));
}
