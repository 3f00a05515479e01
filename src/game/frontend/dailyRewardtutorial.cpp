/*
 * Keeps its state in one flag of the key-value store: enabling reads it, with a missing key
 * counting as 0, and a claim sets it to 1 and hides the object at once.
 */
#include "game/frontend/dailyRewardtutorial.h"

#include "engine/Engine.h"
#include "engine/core/Registry.h"
#include "engine/platform/KeyValueStore.h"

namespace game {

void dailyRewardtutorial::OnEnable() {
  if (tutorialObject) tutorialObject->SetActive(engine().prefs().GetInt(kSeenKey, 0) == 0);
}

void dailyRewardtutorial::ClaimClick() {
  engine().prefs().SetInt(kSeenKey, 1);
  if (tutorialObject) tutorialObject->SetActive(false);
}

void dailyRewardtutorial::Register(engine::Registry& registry) {
  registry.Add<dailyRewardtutorial>("dailyRewardtutorial")
      .Field("tutorialObject", &dailyRewardtutorial::tutorialObject)
      .Op("ClaimClick", &dailyRewardtutorial::ClaimClick);
}

}  // namespace game
