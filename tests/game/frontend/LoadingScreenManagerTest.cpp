// The loading overlay: the pause before the load, the switch when the scene is ready, the banner
// case that waits for the tap, one load per loading screen, and a scene that does not exist.

#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/ads/admanager.h"
#include "game/frontend/LoadingScreenManager.h"
#include "support/TestEngine.h"

namespace {

using game::LoadingScreenManager;

// A menu scene with the advert facade, the loading screen (inactive) and its tap button, and two
// small scenes to load.
class LoadingScreen : public ::testing::Test {
 protected:
  static constexpr int kFramesPerSecond = 60;

  void SetUp() override {
    te->scenes().RegisterScene("Depot", [](engine::Engine& e) { e.world().CreateObject("DepotYard"); });
    te->scenes().RegisterScene("Garage", [](engine::Engine& e) { e.world().CreateObject("GarageFloor"); });
    // The screen is made inactive before its component is added, so the loading sequence waits for
    // Activate. The pointer kept in the fixture belongs to the Menu world and must not be used
    // once another scene has replaced it.
    te->scenes().RegisterScene("Menu", [this](engine::Engine& e) {
      e.world().CreateObject("Ads").AddComponent<game::admanager>();
      engine::GameObject& screen = e.world().CreateObject("LoadingScreen");
      screen.SetActive(false);
      loading = &screen.AddComponent<LoadingScreenManager>();
      engine::GameObject& tap = e.world().CreateObject("TapButton", &screen.transform());
      loading->TapButton = &tap.AddComponent<engine::Button>();
    });
    ASSERT_TRUE(te->scenes().LoadNow("Menu"));
    // Taken after Menu itself has loaded, so Switched reports only loads that the loading screen
    // causes.
    loadsBefore = te->scenes().loadCount();
  }

  // The name has to be set before the object becomes active, because activation is what picks up
  // the scene to load.
  void Activate(const std::string& scene) {
    loading->currentScene = scene;
    loading->gameObject().SetActive(true);
  }
  // Adding 0.5 rounds to the nearest frame, so a product just under a whole number does not lose
  // one: 0.9 s is 54 frames.
  void RunSeconds(double seconds) { te.Frames(static_cast<int>(seconds * kFramesPerSecond + 0.5)); }
  bool Switched() const { return te.engine->scenes().loadCount() > loadsBefore; }
  bool TapShown() const { return loading->TapButton->gameObject().activeSelf(); }
  const std::vector<std::string>& AdRequests() const { return game::admanager::Instance->requests; }

  testing_support::TestEngine te;
  LoadingScreenManager* loading = nullptr;
  int loadsBefore = 0;
};

}  // namespace

TEST_F(LoadingScreen, WithoutTheBannerTheSceneSwitchesOneSecondAfterActivationWithoutATap) {
  loading->waittime = 5.0f;  // the editor value does not count without the banner
  // Time is stopped first to show that activation sets the scale back to 1; the wait and the load
  // then run as usual.
  te->time().SetTimeScale(0.0f);
  Activate("Depot");
  EXPECT_EQ(te->time().timeScale(), 1.0f);
  EXPECT_FALSE(TapShown());

  // The two runs end at 0.9 s and 1.1 s, either side of the one-second pause.
  RunSeconds(0.9);
  EXPECT_FALSE(loading->loadStarted());
  EXPECT_FALSE(Switched());
  RunSeconds(0.2);
  EXPECT_TRUE(Switched());
  EXPECT_EQ(te->scenes().activeSceneName(), "Depot");
  EXPECT_NE(te->world().FindByPath("DepotYard"), nullptr);
  EXPECT_EQ(te->world().FindByPath("LoadingScreen"), nullptr);
}

TEST_F(LoadingScreen, WithTheBannerTheSceneWaitsForTheTapAndTheTapHidesTheBanner) {
  loading->showMediumBanner = true;
  loading->waittime = 0.5f;
  Activate("Depot");
  te.Frames(1);
  EXPECT_EQ(AdRequests(), std::vector<std::string>{"showBoxBanner"});

  // With the frame already run this makes 25 frames, about 0.42 s, still short of the 0.5 s wait.
  RunSeconds(0.4);
  EXPECT_FALSE(loading->loadStarted());
  // Long after the load is ready the menu is still the active scene, because only the tap lets the
  // switch happen.
  RunSeconds(5.0);
  EXPECT_TRUE(loading->loadStarted());
  EXPECT_TRUE(loading->sceneloadCall);
  EXPECT_TRUE(TapShown());
  EXPECT_FALSE(Switched());

  // The press hides the banner and button at once but the switch comes with the next frame, so
  // `loading` can still be read in between.
  ASSERT_TRUE(loading->TapButton->Press());
  EXPECT_EQ(AdRequests().back(), "hideBoxBanner");
  EXPECT_FALSE(TapShown());
  te.Frames(1);
  EXPECT_EQ(te->scenes().activeSceneName(), "Depot");
}

// The banner holds the first load ready without switching, which leaves time to activate the
// screen again with another name.
TEST_F(LoadingScreen, ASecondActivationTakesTheNewNameButStartsNoSecondLoad) {
  loading->showMediumBanner = true;
  Activate("Depot");
  RunSeconds(3.0);
  ASSERT_TRUE(loading->sceneloadCall);

  loading->gameObject().SetActive(false);
  Activate("Garage");
  EXPECT_EQ(loading->sceneBeingLoaded(), "Garage");
  RunSeconds(3.0);
  EXPECT_FALSE(Switched());

  // Letting the held load go brings in Depot, although the screen now names Garage, and the count
  // rises by exactly one: the second activation queued nothing behind it.
  loading->ContinueToLoad();
  RunSeconds(3.0);
  EXPECT_EQ(te->scenes().loadCount(), loadsBefore + 1);
  EXPECT_EQ(te->scenes().activeSceneName(), "Depot");
}

// A failed load must leave the menu as it was, and the error line must hold both the scene's name
// and the words "loading screen" so the cause can be found in the log.
TEST_F(LoadingScreen, AnUnknownSceneIsReportedByNameAndTheScreenStaysUp) {
  Activate("NoSuchTown");
  RunSeconds(3.0);
  EXPECT_FALSE(Switched());
  EXPECT_EQ(te->scenes().activeSceneName(), "Menu");
  EXPECT_TRUE(loading->gameObject().activeInHierarchy());
  bool reported = false;
  for (const auto& [level, line] : te->log().history())
    if (level == engine::LogLevel::Error && line.find("NoSuchTown") != std::string::npos &&
        line.find("loading screen") != std::string::npos)
      reported = true;
  EXPECT_TRUE(reported);
}
