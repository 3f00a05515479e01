// A panel's skip button is hidden each time the panel opens.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/frontend/OnEnablePanel.h"
#include "support/TestEngine.h"

TEST(OnEnablePanel, EveryOpeningOfThePanelHidesItsSkipButton) {
  testing_support::TestEngine te;
  engine::GameObject& panel = te->world().CreateObject("CutscenePanel");
  panel.SetActive(false);
  engine::GameObject& skip = te->world().CreateObject("Skip", &panel.transform());
  panel.AddComponent<game::OnEnablePanel>().skip = &skip;

  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    panel.SetActive(true);
    EXPECT_FALSE(skip.activeSelf());
    skip.SetActive(true);  // the panel's own flow brings the button up
    panel.SetActive(false);
  }
}
