// GameHandler: what the cutscenes ask of the level (world/cutscenes/CutsceneLevel.h): the driving
// screen, the cover screen, the tutorial, the document check and the screen's signal display.

#include "game/level/CabinUi.h"
#include "game/level/GameHandler.h"
#include "game/world/roadrules/DocumentSystem.h"

namespace game {

using namespace cabin_ui;

namespace {

const GameHandler::ObjectRef* Screen(const GameHandler& level, CutsceneScreen screen) {
  switch (screen) {
    case CutsceneScreen::GameplayPanel: return &level.GameplayPanel;
    case CutsceneScreen::WheelInput: return &level.WheelInput;
    case CutsceneScreen::LoadingScrenPanel: return &level.LoadingScrenPanel;
    case CutsceneScreen::TuotrialPanel: return &level.TuotrialPanel;
    case CutsceneScreen::DocumentPanel: return &level.DocumentPanel;
    case CutsceneScreen::ObjectivePanel: return &level.ObjectivePanel;
    case CutsceneScreen::Singal: return &level.Singal;
    case CutsceneScreen::SingalRed: return &level.Red;
    case CutsceneScreen::SingalYellow: return &level.Yellow;
    case CutsceneScreen::SingalGreen: return &level.Green;
    case CutsceneScreen::signalTime: return nullptr;
  }
  return nullptr;
}

}  // namespace

void GameHandler::ShowCutsceneScreen(CutsceneScreen screen, bool shown) {
  if (screen == CutsceneScreen::signalTime) {
    if (signalTime) signalTime->gameObject().SetActive(shown);
    return;
  }
  if (const ObjectRef* object = Screen(*this, screen)) Show(*object, shown);
}

bool GameHandler::CutsceneScreenShown(CutsceneScreen screen) const {
  if (screen == CutsceneScreen::signalTime) return signalTime && signalTime->gameObject().activeSelf();
  const ObjectRef* object = Screen(*this, screen);
  return object != nullptr && *object && (*object)->activeSelf();
}

// The officer's document goes to the document check's target when the level has one; the panel
// opens either way.
void GameHandler::AskForDocument(int document) {
  Show(DocumentPanel, true);
  // The panel's check learns which document the officer wants.
  if (DocumentPanel)
    if (auto* check = DocumentPanel->GetComponentInChildren<DocumentSystem>(true)) check->targetDoucment = document;
}

}  // namespace game
