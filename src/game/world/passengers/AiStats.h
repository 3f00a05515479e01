#pragma once
// The name tag a computer-driven bus carries in a race: the opponent's name, picture and live
// position, and its line in the finish table, written once when it crosses the finish.

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class Registry;
}

namespace game {

class AiStats : public engine::Component {
 public:
  // Racers in a race, the player's bus among them.
  static constexpr int kRacers = 4;

  engine::Ref<engine::Text> rank;     // live position, "1/4" for the leader
  engine::Ref<engine::Text> name;     // the opponent's name
  engine::Ref<engine::Image> avatar;  // the opponent's picture
  int no = 0;                         // which opponent, 0..2

  // Reads the opponent's name and picture from the progress record.
  void Start() override;
  // The live position while the race runs.
  void Update() override;
  // The finish line ("RaceFinish"): the next line of the finish table, once.
  void OnTriggerEnter(engine::Collider& other) override;

  static void Register(engine::Registry& registry);

 private:
  bool oneTime = false;
};

}  // namespace game
