// The main menu's back key walks back through the panels the player opened, asks whether to quit
// when there is nothing left, and takes that question away again; every press is answered, so the
// window stays open.

#include "game/frontend/BackKey.h"

#include <string>

#include "engine/input/Input.h"
#include "game/frontend/MenuTestScene.h"

namespace {

using frontend_test::MenuScene;

class BackKeyTest : public MenuScene {
 protected:
  void SetUp() override {
    MenuScene::SetUp();
    Record().PrivacyPolicy = true;
    StartMenu();
    Menu().gameObject().AddComponent<game::BackKey>();
  }
  // One press and release of Escape; true when the press was answered.
  bool PressBack() {
    te->input().SetKey("escape", true);
    te.Frames(1);
    const bool answered = te->input().backClaimed();
    te->input().SetKey("escape", false);
    te.Frames(1);
    return answered;
  }
};

TEST_F(BackKeyTest, WalksBackFromTheCareerMapToTheMainPanelThenAsksToQuitAndTakesTheQuestionBack) {
  Menu().PlayGame();
  Menu().OpenCareerMap();
  ASSERT_TRUE(Shown("Canvas/CareerMap"));
  ASSERT_FALSE(Shown("Canvas/ModeSelectionPanel"));

  struct Step {
    const char* shown;   // the panel the press leaves on screen
    const char* hidden;  // the panel it takes away
  };
  const Step steps[] = {{"Canvas/ModeSelectionPanel", "Canvas/CareerMap"},
                        {"Canvas/MainMenuPanel", "Canvas/ModeSelectionPanel"},
                        {"Canvas/ExitPanel", "Canvas/ModeSelectionPanel"}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.shown);
    EXPECT_TRUE(PressBack());
    EXPECT_TRUE(Shown(s.shown));
    EXPECT_FALSE(Shown(s.hidden));
  }
  EXPECT_TRUE(PressBack());
  EXPECT_FALSE(Shown("Canvas/ExitPanel")) << "the quit question is taken back";
  EXPECT_TRUE(Shown("Canvas/MainMenuPanel"));
}

}  // namespace
