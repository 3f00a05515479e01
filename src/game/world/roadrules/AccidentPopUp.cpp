/*
 * Sends a slow-down message to the level and requests the accident sound when a collider tagged
 * Player enters. The two steps are independent, so either still happens when the other's receiver
 * is absent, and no entry is remembered.
 */
#include "game/world/roadrules/AccidentPopUp.h"

#include "engine/core/Registry.h"
#include "engine/physics/Collider.h"
#include "game/core/LevelLink.h"
#include "game/core/SoundManager.h"
#include "game/world/roadrules/RoadRulesLevel.h"

namespace game {

void AccidentPopUp::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  if (RoadRulesLevel* level = LevelLink::Find<RoadRulesLevel>(world()))
    level->GiveInstruction("ACCIDENT AHEAD! PLEASE SLOW DOWN", true);
  if (SoundManager::Instance) SoundManager::Instance->PlayandGenerateSound(SoundType::Accident);
}

void AccidentPopUp::Register(engine::Registry& registry) { registry.Add<AccidentPopUp>("AccidentPopUp"); }

}  // namespace game
