#include "game/level/CabinKeys.h"

#include "engine/Engine.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/level/GameHandler.h"

namespace game {

void CabinKeys::Update() {
  GameHandler* level = GameHandler::Instance.Get();
  if (level == nullptr) return;
  engine::Input& input = engine().input();
  // The back key pauses a level (and resumes it), as a phone's back button does; answered here, it
  // does not close the window.
  const bool back = input.GetButtonDown(engine::GameInput::MenuBack);
  if (back) input.ClaimBack();
  // The pause key works both ways; every other key waits while the game stands still.
  if (back || input.GetButtonDown(engine::GameInput::Pause)) {
    if (time().timeScale() == 0.0f)
      level->ResumeGame();
    else
      level->PauseGame();
    return;
  }
  if (time().timeScale() == 0.0f) return;
  if (input.GetButtonDown(engine::GameInput::Engine)) level->StartEngine();
  if (input.GetButtonDown(engine::GameInput::Door)) level->Door();
  if (input.GetButtonDown(engine::GameInput::Horn)) level->Horn();
  if (input.GetButtonDown(engine::GameInput::LeftIndicator)) level->Indicator("Left");
  if (input.GetButtonDown(engine::GameInput::RightIndicator)) level->Indicator("Right");
  if (input.GetButtonDown(engine::GameInput::Camera)) level->CamSwitch();
}

void CabinKeys::Register(engine::Registry& registry) { registry.Add<CabinKeys>("CabinKeys"); }

}  // namespace game
