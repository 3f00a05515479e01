#include "game/world/props/LeavesSystem.h"

#include "engine/core/Registry.h"
#include "game/core/LevelLink.h"
#include "game/world/props/WeatherLevel.h"

namespace game {

void LeavesSystem::OnEnable() { StartCoroutine(HideLeaves()); }

// A routine left over from an earlier enabling would tick out of step with the new one.
void LeavesSystem::OnDisable() { StopAllCoroutines(); }

engine::Routine LeavesSystem::HideLeaves() {
  while (enabled()) {
    co_await engine::WaitForSeconds(kTickSeconds);
    if (WeatherLevel* level = LevelLink::Find<WeatherLevel>(world()))
      if (engine::GameObject* leaves = level->leavesObject()) leaves->SetActive(false);
  }
}

void LeavesSystem::Register(engine::Registry& registry) { registry.Add<LeavesSystem>("LeavesSystem"); }

}  // namespace game
