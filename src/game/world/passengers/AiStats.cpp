#include "game/world/passengers/AiStats.h"

#include <string>
#include <utility>

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/bus/RaceFinishTable.h"
#include "game/core/LevelLink.h"
#include "game/core/SaveData.h"
#include "game/core/SaveLoadManager.h"
#include "game/world/passengers/RaceStandings.h"

namespace game {

void AiStats::Start() {
  SaveLoadManager::LoadGame();
  const SaveData& record = *SaveData::Instance;
  // The three opponents' names and pictures, by `no`; any other value leaves the tag as it is.
  const std::string* names[] = {&record.Player1Name, &record.Player2Name, &record.Player3Name};
  const int pictures[] = {record.Player1Avatar, record.Player2Avatar, record.Player3Avatar};
  if (no < 0 || no > 2) return;
  const std::string* opponent = names[no];
  const int picture = pictures[no];
  if (name) name->text = *opponent;
  const RaceFinishTable* table = LevelLink::Find<RaceFinishTable>(world());
  if (avatar && table != nullptr)
    if (auto shown = table->Avatar(picture)) avatar->sprite = std::move(shown);
}

void AiStats::Update() {
  const RaceStandings* standings = world().FindObjectOfType<RaceStandings>();
  if (standings == nullptr || !standings->RankingStarted() || !rank) return;
  // The ranking counts 1 for the leader, so its position shows as it stands ("1/4" leads), the way
  // the player's own position display shows it.
  rank->text = std::to_string(standings->RacerRank(no)) + "/" + std::to_string(kRacers);
}

void AiStats::OnTriggerEnter(engine::Collider& other) {
  if (oneTime || !other.gameObject().CompareTag("RaceFinish")) return;
  RaceFinishTable* table = LevelLink::Find<RaceFinishTable>(world());
  if (table == nullptr) return;
  // A table shorter than the field leaves the later finishers unwritten; the order still counts.
  const FinishRow row = table->TakeFinishRow();
  if (row.name != nullptr && name) row.name->text = name->text;
  if (row.avatar != nullptr && avatar) row.avatar->sprite = avatar->sprite;
  oneTime = true;
}

void AiStats::Register(engine::Registry& registry) {
  registry.Add<AiStats>("AiStats")
      .Field("rank", &AiStats::rank)
      .Field("name", &AiStats::name)
      .Field("avatar", &AiStats::avatar)
      .Field("no", &AiStats::no);
}

}  // namespace game
