#pragma once
// The roadside tools and props of the tyre change and the meal stop, from the kit's primitives: the
// jack (base, lifting head, pump handle), the screw drill, the flat and the spare tyre (the size of
// the bus's wheels, axle along x), and the small bits the meal and drink effects throw up.

#include "engine/render/meshkit/MeshBuilder.h"

namespace game::art {

engine::Mesh JackBase();    // pivot on the ground under the post
engine::Mesh JackHead();    // pivot at its bottom, slides up the post
engine::Mesh JackHandle();  // pivot at the socket, the bar runs out along -x
engine::Mesh ScrewDrill();  // pivot at the bit's tip, the body behind it along -x
engine::Mesh FlatTyre();    // pivot at the rim's centre; squashed at the bottom
engine::Mesh SpareTyre();   // pivot at the centre
engine::Mesh FoodBit(const glm::vec4& colour);

}  // namespace game::art
