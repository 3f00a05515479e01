/*
 * Turns off the rain object of the level's active bus when a collider tagged Player enters. The
 * bus is looked up through the level on each entry rather than taken from the collider.
 */
#include "game/world/props/DeactiveRain.h"

#include "engine/core/Registry.h"
#include "engine/physics/Collider.h"
#include "game/bus/myController.h"
#include "game/core/LevelLink.h"
#include "game/world/props/WeatherLevel.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void DeactiveRain::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  WeatherLevel* level = LevelLink::Find<WeatherLevel>(world());
  // Each link falls back to null, so a missing level, bus or controller leaves the rain alone.
  engine::GameObject* busObject = level != nullptr ? level->busObject() : nullptr;
  myController* bus = busObject != nullptr ? busObject->GetComponent<myController>() : nullptr;
  if (bus != nullptr) Show(bus->RainEffect, false);
}

void DeactiveRain::Register(engine::Registry& registry) { registry.Add<DeactiveRain>("DeactiveRain"); }

}  // namespace game
