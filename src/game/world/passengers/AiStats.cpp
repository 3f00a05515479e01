#include "game/world/passengers/AiStats.h"

#include <string>

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/core/SaveData.h"
#include "game/core/SaveLoadManager.h"
#include "game/level/GameHandler.h"
#include "game/world/passengers/PassengerLinks.h"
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
  GameHandler* handler = PassengerLinks::Handler(world());
  if (avatar && handler && picture >= 0 && static_cast<size_t>(picture) < handler->avatars.size())
    avatar->sprite = handler->avatars[static_cast<size_t>(picture)];
}

void AiStats::Update() {
  const RaceStandings* standings = world().FindObjectOfType<RaceStandings>();
  if (standings == nullptr || !standings->GameStarted() || !rank) return;
  // The ranking counts 1 for the leader, so its position shows as it stands ("1/4" leads), the way
  // the player's own position display shows it.
  rank->text = std::to_string(standings->RacerRank(no)) + "/" + std::to_string(kRacers);
}

void AiStats::OnTriggerEnter(engine::Collider& other) {
  if (oneTime || !other.gameObject().CompareTag("RaceFinish")) return;
  GameHandler* handler = PassengerLinks::Handler(world());
  if (handler == nullptr) return;
  const auto i = static_cast<size_t>(handler->racerReached);
  // A table shorter than the field leaves the later finishers unwritten; the order still counts.
  if (i < handler->RaceerNames.size() && handler->RaceerNames[i] && name) handler->RaceerNames[i]->text = name->text;
  if (i < handler->RacersAvatar.size() && handler->RacersAvatar[i] && avatar)
    handler->RacersAvatar[i]->sprite = avatar->sprite;
  ++handler->racerReached;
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
