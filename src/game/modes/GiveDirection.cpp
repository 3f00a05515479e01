/*
 * Turns the bus entering a trigger into a spoken and written direction. OnTriggerEnter lets Prompt
 * choose the sound and caption from the flags, then plays the clip, logs the caption and passes it
 * to the level's DirectionCaptions.
 */
#include "game/modes/GiveDirection.h"

#include <string>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/physics/Collider.h"
#include "game/core/LevelLink.h"
#include "game/core/SoundManager.h"
#include "game/modes/DirectionCaptions.h"

namespace game {

// The order of the tests is the priority: with Left and Forward both set, Left wins. On false,
// neither output has been written. The caption views a string literal, so it stays valid after the
// return.
bool GiveDirection::Prompt(SoundType& sound, std::string_view& caption) const {
  // The captions say what the voice clips say.
  if (Left) {
    sound = SoundType::TurnLeft;
    caption = "TURN LEFT AHEAD";
  } else if (Right) {
    sound = SoundType::TurnRight;
    caption = "TURN RIGHT AHEAD";
  } else if (ExitLeft) {
    sound = SoundType::ExitLeft;
    caption = "TAKE THE NEXT EXIT ON THE LEFT";
  } else if (ExitRight) {
    sound = SoundType::ExitRight;
    caption = "TAKE THE NEXT EXIT ON THE RIGHT";
  } else if (Forward) {
    sound = SoundType::GoForward;
    caption = "KEEP GOING STRAIGHT AHEAD";
  } else {
    return false;
  }
  return true;
}

void GiveDirection::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  SoundType sound{};
  std::string_view caption;
  if (!Prompt(sound, caption)) return;
  // Voice and caption are independent: without a SoundManager the direction is still logged and
  // shown, and without a caption display it is still spoken.
  if (SoundManager::Instance) SoundManager::Instance->PlaySingleSFX(sound);
  // The log keeps what was said and where, for the autoplay's timeline and for bug reports.
  engine().log().Info("direction: " + std::string(caption) + " (" + gameObject().name() + ")");
  if (auto* captions = LevelLink::Find<DirectionCaptions>(world())) captions->ShowDirection(std::string(caption));
}

void GiveDirection::Register(engine::Registry& registry) {
  registry.Add<GiveDirection>("GiveDirection")
      .Field("Left", &GiveDirection::Left)
      .Field("Right", &GiveDirection::Right)
      .Field("ExitLeft", &GiveDirection::ExitLeft)
      .Field("ExitRight", &GiveDirection::ExitRight)
      .Field("Forward", &GiveDirection::Forward);
}

}  // namespace game
