/*
 * Keeps a clock of driving time and makes a passenger speak when the next line is due. Update
 * advances the clock only while no answer is awaited, passengers ride and the bus is fast enough;
 * SpeakUp then picks a request or a comment and hands it to the PassengerRandom on the same
 * object. The count in `spoken` sets both the next due time and whose turn it is.
 */
#include "game/world/passengers/CabinConversation.h"

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/bus/PlayerBus.h"
#include "game/bus/myController.h"
#include "game/core/LevelLink.h"
#include "game/world/passengers/PassengerRandom.h"
#include "packages/vehicle/VehicleController.h"

namespace game {

PassengerRandom* CabinConversation::Talk() const { return gameObject().GetComponent<PassengerRandom>(); }

bool CabinConversation::PassengersRiding() const {
  const PlayerBus* level = LevelLink::Find<PlayerBus>(world());
  const myController* bus = level != nullptr ? level->busController() : nullptr;
  if (bus == nullptr) return false;
  // The seated figures show once the first passenger sits and hide as the bus unloads.
  for (const auto& figure : bus->SittingPassengers)
    if (figure && figure->activeInHierarchy()) return true;
  return false;
}

void CabinConversation::Update() {
  PassengerRandom* talk = Talk();
  if (talk == nullptr || talk->asking() || !PassengersRiding()) return;
  const auto* vehicle = vehicle::VehicleController::ActivePlayer(world());
  // The negated test also stops the clock at exactly minSpeed.
  if (vehicle == nullptr || !(vehicle->speed > minSpeed)) return;
  drivingSeconds += time().deltaTime();
  if (drivingSeconds >= firstAfter + every * static_cast<float>(spoken)) SpeakUp();
}

void CabinConversation::SpeakUp() {
  PassengerRandom* talk = Talk();
  if (talk == nullptr) return;
  // Turn 0 is a request, turn 1 a comment. An empty list gives its turns to the other one; with
  // both empty nothing is said, yet the turn still counts.
  const bool request = spoken % 2 == 0 || comments.empty();
  ++spoken;
  if (request && !talk->op.empty()) {
    // Wraps on reading: with three requests nextRequest goes 1, 2, 3, and 3 % 3 starts again at 0.
    const int r = nextRequest % static_cast<int>(talk->op.size());
    nextRequest = r + 1;
    // The panel's line is the request's own: the request itself leaves the line as it finds it.
    if (talk->PassengerDemand && talk->op[static_cast<size_t>(r)])
      talk->PassengerDemand->text = talk->op[static_cast<size_t>(r)]->Conversation;
    talk->GiveOptions(r);
  } else if (!comments.empty()) {
    const int c = nextComment % static_cast<int>(comments.size());
    nextComment = c + 1;
    talk->OnlyComment(comments[static_cast<size_t>(c)]);
  }
}

void CabinConversation::Register(engine::Registry& registry) {
  registry.Add<CabinConversation>("CabinConversation")
      .Field("firstAfter", &CabinConversation::firstAfter)
      .Field("every", &CabinConversation::every)
      .Field("minSpeed", &CabinConversation::minSpeed)
      .Field("comments", &CabinConversation::comments)
      .Field("drivingSeconds", &CabinConversation::drivingSeconds)
      .Field("spoken", &CabinConversation::spoken)
      .Field("nextRequest", &CabinConversation::nextRequest)
      .Field("nextComment", &CabinConversation::nextComment)
      .Op("SpeakUp", &CabinConversation::SpeakUp);
}

}  // namespace game
