// The tyre tools of the cabin: the jack button's two halves, the drill with its delayed sound, and
// the tyre button choosing between taking the flat off and putting the spare on.

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "game/bus/TireChangeDrill.h"
#include "game/bus/TireChangeJack.h"
#include "game/core/SoundManager.h"
#include "game/level/CabinTestScene.h"

namespace {

// Stands in for the jack on the bus and notes each call by name, in order. The overrides do not
// call the base class, so nothing moves, and a test can compare the whole list to prove that no
// other recorded call was made.
class RecordingJack : public game::TireChangeJack {
 public:
  std::vector<std::string> calls;
  void MoveJackHandle() override { calls.push_back("MoveJackHandle"); }
  void LowerJack() override { calls.push_back("LowerJack"); }
  void ShowGoodWheel() override { calls.push_back("ShowGoodWheel"); }
};

// Counts the starts instead of driving a screw, so a second start from one press would show as 2.
class RecordingDrill : public game::TireChangeDrill {
 public:
  int starts = 0;
  void StartMovingScrew() override { ++starts; }
};

class CabinTyreTools : public cabin_test::CabinScene {
 protected:
  void SetUp() override {
    // The base set-up has to come first: the handler and the bus used below belong to the scene it
    // builds.
    CabinScene::SetUp();
    game::GameHandler& h = Handler();
    for (auto* button : {&h.JackBtn, &h.JackControlBtn, &h.DrillBtn, &h.ChangeTireBtn, &h.JackSlider})
      *button = Make("TyreButton", At("Canvas"));
    // The jack's controls start hidden, so finding them shown after the first press proves that
    // EnableJack did it.
    h.JackControlBtn->SetActive(false);
    h.JackSlider->SetActive(false);
    engine::GameObject& jackObject = Make("Jack", &bus->gameObject());
    jack = &jackObject.AddComponent<RecordingJack>();
    // An inactive jack with flatTireChanged unset is the starting point for placing it; the
    // lowering test switches both.
    jackObject.SetActive(false);
    drill = &Make("Drill", &bus->gameObject()).AddComponent<RecordingDrill>();
    bus->jackController = jack;
    bus->screwMachine = drill;
  }
  // Gives the name of the clip now set on the shared effects source, or "" when it has none. It
  // tells which sound was chosen last, not whether it is still playing.
  std::string LastEffect() {
    const auto& clip = game::SoundManager::Instance->SfxAudioSource->clip;
    return clip ? clip->name : "";
  }

  RecordingJack* jack = nullptr;
  RecordingDrill* drill = nullptr;
};

}  // namespace

TEST_F(CabinTyreTools, TheFirstJackPressPutsTheJackUnderTheBusWithItsControls) {
  Handler().EnableJack();
  EXPECT_FALSE(Handler().JackBtn->activeSelf());
  EXPECT_TRUE(Handler().JackControlBtn->activeSelf());
  EXPECT_TRUE(Handler().JackSlider->activeSelf());
  EXPECT_TRUE(jack->gameObject().activeSelf());
  EXPECT_EQ(LastEffect(), "JackPlace");
  Handler().MoveJack();
  // The list spans both presses, so a single entry also shows that placing the jack did not call
  // LowerJack.
  EXPECT_EQ(jack->calls, (std::vector<std::string>{"MoveJackHandle"}));
}

TEST_F(CabinTyreTools, WithTheSpareOnTheJackButtonLowersTheBusAndEndsTheChange) {
  jack->gameObject().SetActive(true);
  Handler().flatTireChanged = true;
  Handler().EnableJack();
  EXPECT_EQ(jack->calls, (std::vector<std::string>{"LowerJack"}));
  EXPECT_FALSE(Handler().JackControlBtn->activeSelf());
  EXPECT_EQ(LastEffect(), "JackRelease");
  RunFor(2.1);  // the bus ends the change two seconds later and puts the jack away
  EXPECT_FALSE(jack->gameObject().activeSelf());
}

TEST_F(CabinTyreTools, TheDrillStartsAtOnceAndItsSoundASecondLater) {
  Handler().UseDrill();
  EXPECT_EQ(drill->starts, 1);
  EXPECT_FALSE(Handler().DrillBtn->activeSelf());
  // Only the drill's clip is ruled out here, since another clip, or none, may be set at this
  // point.
  EXPECT_NE(LastEffect(), "ScrewDrill");
  RunFor(1.1);
  EXPECT_EQ(LastEffect(), "ScrewDrill");
}

TEST_F(CabinTyreTools, TheTyreButtonTakesTheFlatOffFirstAndPutsTheSpareOnAfter) {
  struct Case {
    bool flatTireChanged;
    const char* animated;  // the prop whose animator the bus starts
  };
  // Both cases run in one scene. Each round makes new props and binds them to the bus, so no
  // animator carries over its state from the round before.
  for (const Case& c : {Case{false, "FlatTire"}, Case{true, "ExtraTire"}}) {
    SCOPED_TRACE(c.animated);
    bus->FlatTire = Make("FlatTire", &bus->gameObject());
    bus->ExtraTire = Make("ExtraTire", &bus->gameObject());
    auto& flat = bus->FlatTire->AddComponent<engine::Animator>();
    auto& spare = bus->ExtraTire->AddComponent<engine::Animator>();
    // With both animators off beforehand, the one found on after ChangeTire is the one it started:
    // the flat's for false, the spare's for true.
    flat.SetEnabled(false);
    spare.SetEnabled(false);
    Handler().flatTireChanged = c.flatTireChanged;
    Handler().ChangeTire();
    EXPECT_EQ(LastEffect(), "SwooshSound");
    EXPECT_EQ(flat.enabled(), !c.flatTireChanged);
    EXPECT_EQ(spare.enabled(), c.flatTireChanged);
    EXPECT_FALSE(Handler().ChangeTireBtn->activeSelf());
    // The press hid the button; showing it again lets the next round's check prove the hiding
    // anew.
    Handler().ChangeTireBtn->SetActive(true);
  }
}
