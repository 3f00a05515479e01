// The screen fader: dark, load, light again, in real time, one sequence after the other.

#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "packages/fader/ScreenFader.h"
#include "support/TestEngine.h"

namespace {

// A running engine with three empty scenes to load and a fader whose curtain is its child.
struct FaderRig {
  testing_support::TestEngine te;
  fader::ScreenFader* fader = nullptr;
  engine::Image* curtain = nullptr;

  FaderRig() {
    for (const char* name : {"First", "Second", "Third"}) te->scenes().RegisterScene(name, [](engine::Engine&) {});
    engine::GameObject& root = te->world().CreateObject("ScreenFader");
    // Kept inactive until the curtain is set, so the fader does not wake without it.
    root.SetActive(false);
    curtain = &te->world().CreateObject("Curtain", &root.transform()).AddComponent<engine::Image>();
    fader = &root.AddComponent<fader::ScreenFader>();
    fader->curtain = curtain;
    root.SetActive(true);
  }
  std::string scene() { return te->scenes().activeSceneName(); }
};

}  // namespace

TEST(ScreenFader, FadesOutLoadsTheSceneWhileDarkAndFadesBackIn) {
  FaderRig rig;
  rig.fader->FadeOutLoadFadeIn("Second", 0.5f, 1.0f);
  // Half of the 0.5 s fade out, so the screen is half dark and the scene must not have changed
  // yet.
  rig.te->RunSeconds(0.25);
  EXPECT_NEAR(rig.fader->alpha(), 0.5f, 0.05f);
  EXPECT_TRUE(rig.curtain->raycastTarget);  // a fading screen takes no taps
  EXPECT_NE(rig.scene(), "Second");
  // Now 0.6 s in: the load came at full dark, and 0.1 s of the 1 s fade in leaves the alpha near
  // 0.9.
  rig.te->RunSeconds(0.35);
  EXPECT_EQ(rig.scene(), "Second");
  EXPECT_GT(rig.fader->alpha(), 0.8f);
  rig.te->RunSeconds(1.1);
  EXPECT_FLOAT_EQ(rig.fader->alpha(), 0.0f);
  EXPECT_FALSE(rig.curtain->gameObject().activeSelf());
  EXPECT_FALSE(rig.fader->busy());
}

TEST(ScreenFader, RunsWhileTheGameIsPausedAndQueuesASecondSequence) {
  FaderRig rig;
  rig.te->time().SetTimeScale(0.0f);
  rig.fader->FadeOutLoadFadeIn("Second", 0.2f, 0.2f);
  rig.fader->FadeOutLoadFadeIn("Third", 0.2f, 0.2f);
  // Each sequence lasts 0.4 s. At 0.5 s the first is done and the second is still fading out; by
  // 1.0 s both are over.
  rig.te->RunSeconds(0.5);
  EXPECT_EQ(rig.scene(), "Second");
  rig.te->RunSeconds(0.5);
  EXPECT_EQ(rig.scene(), "Third");
  // Two loads for two requests: the queue neither drops nor repeats one.
  EXPECT_EQ(rig.te->scenes().loadCount(), 2);
}

TEST(ScreenFader, ASecondFaderInALaterSceneGivesWayToTheFirst) {
  FaderRig rig;
  engine::GameObject& copy = rig.te->world().CreateObject("ScreenFader");
  copy.AddComponent<fader::ScreenFader>();
  // The frame gives the copy time to remove itself before the faders are counted.
  rig.te.Frames(1);
  EXPECT_EQ(fader::ScreenFader::Instance.Get(), rig.fader);
  EXPECT_EQ(rig.te->world().FindObjectsOfType<fader::ScreenFader>().size(), 1u);
}
