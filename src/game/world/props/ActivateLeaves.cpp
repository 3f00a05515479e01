/*
 * Switches on the level's leaves and the bus's LeavesSystem when a collider tagged "Player"
 * enters, reaching both through the WeatherLevel found in the world.
 */
#include "game/world/props/ActivateLeaves.h"

#include "engine/core/Registry.h"
#include "engine/physics/Collider.h"
#include "game/core/LevelLink.h"
#include "game/world/props/LeavesSystem.h"
#include "game/world/props/WeatherLevel.h"

namespace game {

void ActivateLeaves::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  WeatherLevel* level = LevelLink::Find<WeatherLevel>(world());
  if (level == nullptr) return;
  // Leaves and bus are checked apart, so a level that lacks one still gets the other.
  if (engine::GameObject* leaves = level->leavesObject()) leaves->SetActive(true);
  if (engine::GameObject* bus = level->busObject())
    if (auto* system = bus->GetComponent<LeavesSystem>()) system->SetEnabled(true);
}

void ActivateLeaves::Register(engine::Registry& registry) { registry.Add<ActivateLeaves>("ActivateLeaves"); }

}  // namespace game
