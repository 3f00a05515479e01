// What the level does for the cutscenes: the police talk's end opens the document check with the
// document the officer asked for, and a level without the check's panel is left as it is.

#include "engine/core/World.h"
#include "game/level/CareerLevelScene.h"
#include "game/world/roadrules/DocumentSystem.h"

namespace {

class CutsceneSide : public level_test::CareerLevel {
 protected:
  game::CutsceneLevel& Level() { return Handler(); }
};

}  // namespace

TEST_F(CutsceneSide, AskingForADocumentOpensTheCheckWithTheOfficersDocument) {
  BuildCareer();
  te.Frames(1);
  engine::GameObject& panel = te->world().CreateObject("DocumentPanel");
  panel.SetActive(false);
  auto& check = te->world().CreateObject("Card", &panel.transform()).AddComponent<game::DocumentSystem>();
  Handler().DocumentPanel = &panel;
  for (const int document : {2, 0}) {
    Level().AskForDocument(document);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(check.targetDoucment, document);
  }
  Handler().DocumentPanel = {};
  Level().AskForDocument(1);  // nothing to open
  EXPECT_EQ(check.targetDoucment, 0);
}
