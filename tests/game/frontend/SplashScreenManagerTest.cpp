// The splash: frame rate and jingle after a moment, then the fade over to the next scene.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/frontend/SplashScreenManager.h"
#include "packages/fader/ScreenFader.h"
#include "support/TestEngine.h"

// Runs the splash once with a ScreenFader in the world and once without, stepping engine time and
// checking which scene is active just before and just after the expected switch. Without a fader
// the scene changes as soon as the wait ends.
TEST(SplashScreenManager, SetsTheFrameRateThenFadesOverToTheNextSceneAfterItsWait) {
  struct Case {
    bool withFader;
    double switchedBy;  // seconds after the start: 0.2 + wait (+ the fade-out)
  };
  const Case cases[] = {{true, 0.2 + 1.0 + 0.5}, {false, 0.2 + 1.0}};
  for (const Case& c : cases) {
    testing_support::TestEngine te;
    te->scenes().RegisterScene("MainMenu", [](engine::Engine&) {});
    // Starting from 30 makes the splash's own change to 60 visible.
    te->time().SetTargetFrameRate(30);
    if (c.withFader) {
      engine::GameObject& root = te->world().CreateObject("ScreenFader");
      root.SetActive(false);
      auto& fade = root.AddComponent<fader::ScreenFader>();
      fade.curtain = &te->world().CreateObject("Curtain", &root.transform()).AddComponent<engine::Image>();
      root.SetActive(true);
    }
    auto& splash = te->world().CreateObject("Splash").AddComponent<game::SplashScreenManager>();
    splash.waitDuration = 1.0f;
    splash.fadeDuration = 0.5f;
    splash.NextScene = game::Scene::MainMenu;
    te->RunSeconds(0.1);
    EXPECT_EQ(te->time().targetFrameRate(), 30) << c.withFader;
    te->RunSeconds(0.2);
    EXPECT_EQ(te->time().targetFrameRate(), 60) << c.withFader;
    // The run stops 0.1 s before the switch and the next one ends 0.1 s after it: 1.6 s and 1.8 s
    // with the fader, 1.1 s and 1.3 s without.
    te->RunSeconds(c.switchedBy - 0.3 - 0.1);
    EXPECT_NE(te->scenes().activeSceneName(), "MainMenu") << c.withFader;
    te->RunSeconds(0.2);
    EXPECT_EQ(te->scenes().activeSceneName(), "MainMenu") << c.withFader;
  }
}
