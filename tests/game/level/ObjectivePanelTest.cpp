// The objective panel's start button: the first armed activity of crane, flat tyre, hotel and bus
// wash opens, and the purchase chime plays whether one is armed or not.

#include <string>
#include <vector>

#include "game/level/LevelStartScene.h"
#include "game/level/ObjectivePanel.h"

namespace {

// Checks which activity controls the objective panel's StartLevel opens for each mix of armed
// flags, and that the chime plays each time. One running level serves all the cases, so every
// round first hides the controls and clears the last sound, then sets the four flags on the
// controller, presses start and compares the names of what is showing.
class ObjectiveStart : public level_start_test::LevelStartScene {
 protected:
  void SetUp() override {
    LevelStartScene::SetUp();
    StartLevel();
    // The helpers below follow this reference without a null check, so the bus needs a wash camera
    // before either is used.
    Bus().WashCam = &Make("WashCam", &Bus().gameObject(), false);
    panel = &At("Canvas/ObjectivePanel")->AddComponent<game::ObjectivePanel>();
  }

  // The activity controls that are showing, by name.
  std::vector<std::string> ShownControls() {
    game::GameHandler& h = Handler();
    // The result keeps this order, so a case that expects two names must list WashingPanel before
    // WashCam.
    const std::vector<std::pair<std::string, engine::GameObject*>> controls = {
        {"CraneActiveBtn", h.CraneActiveBtn.Get()},
        {"TireActiveBtn", h.TireActiveBtn.Get()},
        {"Mobile", h.Mobile.Get()},
        {"WashingPanel", h.WashingPanel.Get()},
        {"WashCam", Bus().WashCam.Get()},
    };
    std::vector<std::string> shown;
    for (const auto& [name, object] : controls)
      if (object->activeSelf()) shown.push_back(name);
    return shown;
  }
  // Without this, a control opened by one case would still show in the next: after the crane
  // cases, "tyre alone" would read two names instead of one.
  void HideControls() {
    game::GameHandler& h = Handler();
    for (auto* object :
         {h.CraneActiveBtn.Get(), h.TireActiveBtn.Get(), h.Mobile.Get(), h.WashingPanel.Get(), Bus().WashCam.Get()})
      object->SetActive(false);
  }

  game::ObjectivePanel* panel = nullptr;
};

}  // namespace

TEST_F(ObjectiveStart, OpensTheFirstArmedActivityOfCraneTyreHotelAndWashThenChimes) {
  struct Case {
    const char* name;
    bool crane, tyre, hotel, wash;
    std::vector<std::string> shown;
  };
  // Flags are given in order of precedence. In "tyre before hotel and wash" three are armed, yet
  // only TireActiveBtn may open.
  const std::vector<Case> cases = {
      {"crane alone", true, false, false, false, {"CraneActiveBtn"}},
      {"crane before everything", true, true, true, true, {"CraneActiveBtn"}},
      {"tyre alone", false, true, false, false, {"TireActiveBtn"}},
      {"tyre before hotel and wash", false, true, true, true, {"TireActiveBtn"}},
      {"hotel alone", false, false, true, false, {"Mobile"}},
      {"hotel before wash", false, false, true, true, {"Mobile"}},
      {"wash: panel and wash camera", false, false, false, true, {"WashingPanel", "WashCam"}},
      {"nothing armed: the chime only", false, false, false, false, {}},
  };
  game::GameHandler& h = Handler();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HideControls();
    // Otherwise the clip left by the case before would satisfy the sound check even if this start
    // played nothing.
    ForgetEffect();
    // All four flags are written every round, since the controller keeps them from one case to the
    // next.
    h.activateCrane = c.crane;
    h.activateTireFlat = c.tyre;
    h.Hotel = c.hotel;
    h.CarWashArea = c.wash;
    panel->StartLevel();
    EXPECT_EQ(ShownControls(), c.shown);
    EXPECT_EQ(LastEffect(), "VirtualItemPurchase");
    EXPECT_TRUE(game::SoundManager::Instance->SfxAudioSource->isPlaying());
  }
}
