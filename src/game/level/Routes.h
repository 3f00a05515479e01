#pragma once
// One row of the career job board: the labels the board fills (departure, destination, distance,
// passengers, fare, operator) and the row's button object, which carries the row's TakeJob.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace engine {
class Registry;
}

namespace game {

class Routes : public engine::Component {
 public:
  using TextRef = engine::Ref<engine::Text>;

  TextRef distance;                         // "19 KM"
  TextRef station1;                         // the departure's name
  TextRef station2;                         // the destination's name
  TextRef price;                            // the fare in coins
  TextRef PassengerCount;                   // passengers on the route
  TextRef companyName;                      // the player's operator name
  engine::Ref<engine::GameObject> TakeJob;  // the row's button; its game::TakeJob holds id and reward

  static void Register(engine::Registry& registry);
};

}  // namespace game
