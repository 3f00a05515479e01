#include "game/level/AlertTrigger.h"

#include "engine/physics/Collider.h"
#include "game/level/GameHandler.h"
#include "game/world/passengers/PassengerLinks.h"

namespace game {

void AlertTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  if (GameHandler* handler = PassengerLinks::Handler(world())) handler->GiveInstruction(t, true);
}

}  // namespace game
