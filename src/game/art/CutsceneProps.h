#pragma once
// The props of the cutscene road's scenes, each one mesh standing on y = 0: the airport's plane and
// runway, the school crossing's stripes, the hotel's door leaf and sign.

#include <glm/glm.hpp>

#include "engine/assets/AssetTypes.h"

namespace game::art {

// A passenger jet about 30 m long, nose toward +z, on its wheels: it moves as a whole.
engine::Mesh Airplane();
// A runway strip `length` metres along z with its centre line.
engine::Mesh Runway(float length, float width);
// One white stripe of a pedestrian crossing, 0.5 m by `length` along x.
engine::Mesh ZebraStripe(float length);
// A door leaf 1.4 m wide and 2.4 m tall hinged at x = 0, opening outward about y.
engine::Mesh DoorLeaf();
// A flat sign board 6 m by 1.2 m facing -z.
engine::Mesh SignBoard(const glm::vec4& color);

}  // namespace game::art
