#include "game/world/passengers/RegisterPassengersComponents.h"

#include "engine/scene/Registry.h"
#include "game/world/passengers/PassengerAI.h"

namespace game {

void RegisterPassengersComponents(engine::Registry& registry) { registry.Add<PassengerAI>("PassengerAI"); }

}  // namespace game
