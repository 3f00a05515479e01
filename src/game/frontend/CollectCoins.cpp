#include "game/frontend/CollectCoins.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/core/Coins.h"
#include "game/core/LevelLink.h"
#include "game/core/SaveData.h"
#include "game/core/SaveLoadManager.h"
#include "game/core/SoundManager.h"
#include "game/frontend/CoinPickupLevel.h"

namespace game {

// The trigger stays on until the pick-up goes, so a second touch within the 2 s pays again.
void CollectCoins::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  if (SoundManager::Instance) SoundManager::Instance->PlaySingleSFX(SoundType::SmallWin);
  if (particle) particle->SetActive(true);
  if (auto* level = LevelLink::Find<CoinPickupLevel>(world())) level->ShowCashPopup();
  if (transform().childCount() > 0) transform().GetChild(0).gameObject().SetActive(false);
  if (SaveData::Instance) {
    // Saved at once: the coin counters read the balance back from the file.
    SaveData::Instance->UserCoins = Coins::Add(SaveData::Instance->UserCoins, kCoins);
    SaveLoadManager::SaveGame();
  }
  if (!removing_) {
    removing_ = true;
    world().Destroy(gameObject(), kRemoveAfter);
  }
}

void CollectCoins::Register(engine::Registry& registry) {
  registry.Add<CollectCoins>("CollectCoins")
      .Field("coin", &CollectCoins::coin)
      .Field("particle", &CollectCoins::particle);
}

}  // namespace game
