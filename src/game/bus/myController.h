#pragma once
// The bus component of one bus model: doors, seats, lights and collisions.
// Stand-in until the bus component is built: marks a bus, does nothing.

#include "engine/core/Component.h"

namespace game {

class myController : public engine::Component {};

}  // namespace game
