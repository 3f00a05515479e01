#pragma once
// Vehicle models. All face -z (the front is at the lowest z), x points right, y up, the wheels
// stand on y = 0, and the model is centred on its length. Doors open on the right (+x) side.
//
// Parts: "Body", "Windows", "FrontDoor", "MiddleDoor" (buses; pivots on their front hinge at the
// sill; a positive turn about y swings a leaf outward), "WheelFrontLeft", "WheelFrontRight", "WheelRearLeft",
// "WheelRearRight" (pivots on the axle), "Seats", "DriverSeat", "SteeringWheel" (pivot at its hub),
// "IndicatorFrontLeft", "IndicatorFrontRight", "IndicatorRearLeft", "IndicatorRearRight", "BrakeLights", "Headlights",
// "WiperLeft", "WiperRight" (buses; pivots at the foot of the windscreen, a turn about z sweeps the glass).

#include <glm/glm.hpp>

#include "engine/render/meshkit/MeshModel.h"
#include "game/art/Palette.h"

namespace game::art {

// A 12 m low-floor city bus, 2.55 m wide and 3.2 m tall, body in `paint`.
engine::meshkit::MeshModel CityBus(const glm::vec4& paint = palette::kWhite);
// A 12 m coach: a high floor over luggage bays, a raked front, the same width and height.
engine::meshkit::MeshModel Coach(const glm::vec4& paint = palette::kWhite);

// The city bus's cabin extras, switched on from the option menu: the ceiling light strip, the
// passenger screens and a headlamp's pool of light on the road (in the bus's space, front -z).
engine::Mesh BusCabinLight();
engine::Mesh BusScreens();
engine::Mesh HeadlightBeam();

enum class CarStyle { Hatchback, Sedan, Van };
// A car of about 4 m (hatchback) or 4.6 m (sedan), 1.8 m wide and 1.45 m tall, or a delivery van
// of 5 m, 1.95 m wide and 2.15 m tall; each with 4 wheels, body, windows, headlights, brake lights
// and an indicator part per side ("IndicatorLeft", "IndicatorRight", front and rear lamp).
engine::meshkit::MeshModel Car(CarStyle style, const glm::vec4& paint = palette::kWhite);

}  // namespace game::art
