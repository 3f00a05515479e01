#pragma once
// A passenger who walks from a stop into the bus along a route of waypoints.
// Stand-in until the walking passengers are built: marks a passenger, walks nowhere.

#include "engine/core/Component.h"

namespace game {

class PassengerAI : public engine::Component {};

}  // namespace game
