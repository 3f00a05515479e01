#pragma once
// The scree slope above the valley road that the rock fall tumbles down: a bank of earth with loose
// stones, 30 m wide across x, rising about 22 degrees from its foot at z -13.5 to a shelf 10.6 m
// up at z 13, its pivot on the ground under the slope's middle (the level gives it the collider
// the rocks roll on).

#include "engine/render/meshkit/MeshBuilder.h"

namespace game::art {

engine::Mesh ScreeSlope();

}  // namespace game::art
