/*
 * Reacts to the player's collider entering the trigger: it freezes the bus through the level,
 * turns the cutscene on and swaps two lists of objects, with oneTime blocking later entries.
 */
#include "game/world/activities/HotelActive.h"

#include "engine/core/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/LevelLink.h"
#include "game/core/SoundManager.h"
#include "game/world/activities/RoadsideLevel.h"

namespace game {

void HotelActive::OnTriggerEnter(engine::Collider& other) {
  // Leaving and re-entering, or a second collider tagged "Player", does nothing once oneTime is
  // set.
  if (!other.gameObject().CompareTag("Player") || oneTime) return;
  if (!Airport && SoundManager::Instance) SoundManager::Instance->PlayandGenerateSound(SoundType::ReachedHotel);
  // A kinematic body no longer answers to forces, so the bus stops where it is. Without a level,
  // bus or body the scene still plays.
  if (RoadsideLevel* level = LevelLink::Find<RoadsideLevel>(world()))
    if (engine::GameObject* bus = level->busObject())
      if (auto* body = bus->GetComponent<engine::Rigidbody>()) body->isKinematic = true;
  if (HotelCutScene) HotelCutScene->SetActive(true);
  for (const auto& object : p)
    if (object) object->SetActive(false);
  for (const auto& object : s)
    if (object) object->SetActive(true);
  oneTime = true;
}

void HotelActive::Register(engine::Registry& registry) {
  using C = HotelActive;
  registry.Add<C>("HotelActive")
      .Field("HotelCutScene", &C::HotelCutScene)
      .Field("p", &C::p)
      .Field("s", &C::s)
      .Field("oneTime", &C::oneTime)
      .Field("Airport", &C::Airport);
}

}  // namespace game
