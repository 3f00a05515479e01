#pragma once
// The roadside stations: the fuel pump with its nozzle, the canopies over the pumps and the wash
// bays, the wash gantry with its brushes, and a drop of water for the sprays. Sizes in metres,
// standing on y = 0; the road side of a pump is -x.

#include <glm/glm.hpp>

#include "engine/assets/AssetTypes.h"
#include "engine/render/meshkit/MeshModel.h"

namespace game::art {

// Parts "Cabinet" (the island and the pump), "Display" (the amount bar on the pump's face,
// pivoting at its back end so that a scale along z shows the amount chosen) and "Nozzle" (the hose
// and the nozzle held out toward -x, to the bus's filler).
engine::meshkit::MeshModel FuelPump();
// A flat roof of `width` (x) by `depth` (z), 5.2 m clear, edged in `band`: on two pillars down its
// middle (a pump island's), or on four at its sides (a bay's, over the lane).
engine::Mesh Canopy(float width, float depth, const glm::vec4& band, bool bothSides);
// A white arrow pointing down, 1.8 m tall, its tip at y = 0: a station's marker.
engine::Mesh MarkerArrow();
// Parts "Frame" (a portal 5 m wide, 4.4 m high), "BrushLeft" and "BrushRight" (upright brushes
// pivoting at their axes) and "BrushTop" (a brush across the top, pivoting at its axis, along x).
engine::meshkit::MeshModel WashGantry();
// A sheet of falling water `width` across, hanging `height` down from y = 0 in the x-y plane, its
// texture coordinates a metre a repeat down: the curtain of a wash, scrolled as it runs.
engine::Mesh WaterSheet(float width, float height);
// A falling drop of water, 0.4 m long: light blue, drawn through the glass look.
engine::Mesh WaterDrop();

}  // namespace game::art
