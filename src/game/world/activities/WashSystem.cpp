/*
 * Turns a held button into washing frame by frame. Wash() and Up() set the down flag and switch
 * spray and sound, while Update advances the filler and calls the current bay's Wash(). With no
 * Station the filler moves alone.
 */
#include "game/world/activities/WashSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"
#include "game/world/activities/WashStation.h"

namespace game {

void WashSystem::Update() {
  // Neither press nor release resets value, so separate holds add up: 1 / 0.025 = 40 s in total,
  // against about 39 s for a bay's two passes.
  if (!down || !(value < 1.0f)) return;
  value += time().deltaTime() * kFillPerSecond;
  if (WashFiller) WashFiller->fillAmount = value;
  if (Station) Station->Wash();
}

// A press before any bay has taken the bus still counts as held: the bay picks up from there.
void WashSystem::Wash() {
  if (Station && Station->WashingParticle) Station->WashingParticle->SetActive(true);
  down = true;
  if (Station && Station->washingSound) Station->washingSound->Play();
}

void WashSystem::Up() {
  if (Station && Station->WashingParticle) Station->WashingParticle->SetActive(false);
  down = false;
  if (Station && Station->washingSound) Station->washingSound->Pause();
}

void WashSystem::SetStation(engine::GameObject* station) {
  // A null object clears Station as well.
  Station = station != nullptr ? station->GetComponent<WashStation>() : nullptr;
}

void WashSystem::Register(engine::Registry& registry) {
  registry.Add<WashSystem>("WashSystem")
      .Field("WashFiller", &WashSystem::WashFiller)
      .Field("Station", &WashSystem::Station)
      .Field("value", &WashSystem::value)
      .Field("down", &WashSystem::down)
      .Op("Wash", &WashSystem::Wash)
      .Op("Up", &WashSystem::Up);
}

}  // namespace game
