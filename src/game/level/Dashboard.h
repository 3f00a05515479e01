#pragma once
// The driving screen's instruments: the speedometer (figure and dial), the fuel gauge, the gear
// (D or R), the level clock and, while the bus is in a speed-limit zone, the limit sign. It reads
// the player's vehicle and the level controller every frame and writes what it finds.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class Registry;
}

namespace game {

class Dashboard : public engine::Component {
 public:
  using TextRef = engine::Ref<engine::Text>;
  using ImageRef = engine::Ref<engine::Image>;

  TextRef speedText;                          // whole km/h
  ImageRef speedDial;                         // a filled image: the share of dialSpeed reached
  float dialSpeed = 140.0f;                   // km/h at the dial's end
  ImageRef fuelFill;                          // a filled image: the share of the tank left
  float lowFuel = 0.25f;                      // share of the tank below which the gauge turns to the warning colour
  TextRef gearText;                           // "D" or "R"
  TextRef clockText;                          // the level time, "00:03:07"
  engine::Ref<engine::GameObject> limitSign;  // shown while a limit applies
  TextRef limitText;                          // the limit in km/h

  static const glm::vec4 kFuelColour;
  static const glm::vec4 kLowFuelColour;

  void LateUpdate() override;

  static void Register(engine::Registry& registry);
};

}  // namespace game
