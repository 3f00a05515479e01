#pragma once
// The garage's catalogue of ten buses, their rim sets and their wraps. The buses follow the kit's
// vehicle layout (Vehicles.h: front -z, doors on the right, the same part names) with their own
// proportions, windows, doors and lamps. Their bodies carry texture coordinates projected from
// the sides, front and roof, so a wrap texture lies on them as a decal.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/render/meshkit/MeshModel.h"

namespace engine {
class Assets;
}

namespace game::art {

// The model names, in catalogue order: "TownBus", "MetroBus", "SchoolBus", "MiniBus", "HighwayCoach",
// "TouringCoach", "DoubleDecker", "ArticulatedBus", "AirportShuttle", "ElectricBus".
const std::vector<std::string>& GarageBusNames();
// Catalogue bus `index` (0..9), body in white (its paint is the material's colour).
engine::meshkit::MeshModel GarageBus(int index);

// Rim set `style` (1..6) as a wheel of radius 1 m and 0.64 m wide, its axle along x, for the
// scene to scale to a bus's wheel: "Rim1".. "Rim6".
engine::Mesh RimWheel(int style);

// The wrap names: "WrapStripes", "WrapFlames", "WrapSkyline", "WrapChecks", "WrapGradient",
// "WrapWaves"; textures 256 x 128, u along the bus from its front, v up its side.
const std::vector<std::string>& WrapNames();
std::shared_ptr<engine::Texture> Wrap(int index);

// The drum the bus on show turns on, 16 m across: "TurnPlatform".
engine::Mesh TurnPlatform();

// Adds the wraps, a plain white texture ("PlainWhite") and the shared glossy body material of each
// catalogue bus ("GarageBody0".."GarageBody9") to `assets`.
void RegisterGarageArt(engine::Assets& assets);

}  // namespace game::art
