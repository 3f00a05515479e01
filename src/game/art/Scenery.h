#pragma once
// Roadside scenery, standing on y = 0, sizes in metres. Single meshes for what never moves;
// models with parts where something does (signal lamps, barrier boom, crane boom and hook).

#include <cstdint>

#include "engine/assets/AssetTypes.h"
#include "engine/render/meshkit/MeshModel.h"

namespace game::art {

// Tree variants: 1 a round broadleaf, 2 a pine of stacked cones, 3 a tall poplar. Others wrap.
engine::Mesh Tree(int variant);
// A block of `width` (x) by `depth` (z) by `height` with rows of windows every 3 m storey and a
// flat roof with a plant room.
engine::Mesh Building(float width, float depth, float height);
// A traffic cone 0.5 m tall.
engine::Mesh TrafficCone();
// A boulder of about `size` across, its facets jittered from `seed`: one seed, one shape.
engine::Mesh Rock(std::uint32_t seed, float size = 1.0f);

// Parts "Pole", "Head", "LampRed", "LampAmber", "LampGreen" (each lamp pivots at its centre so the
// game can swap its colour or scale it when lit); the head faces -z.
engine::meshkit::MeshModel TrafficLight();
// Parts "Base" and "Boom"; the boom of `length` lies along +x and pivots about z at its hinge.
engine::meshkit::MeshModel Barrier(float length = 4.0f, const char* name = "Barrier");
// Parts "Pole" and "Plate" (a 0.7 m round plate facing -z at 2.2 m).
engine::meshkit::MeshModel RoadSign();
// Parts "Base" (the truck), "Boom" (pivots at its foot, pointing +z and up) and "Hook" (pivots at
// the top of its cable, below the boom tip).
engine::meshkit::MeshModel Crane();

}  // namespace game::art
