#pragma once
// The rest button after a meal or at the hotel: the screen fades to night, the driver rests a
// moment ("RESTING..."), the screen fades back and the bus is handed back to the player, who may
// drive on. Its object (on the level's canvas) holds the fade's image and its text.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace engine {
class Registry;
}

namespace game {

class HotelRest : public engine::Component {
 public:
  static constexpr const char* kMessage = "YOU HAVE TAKEN SOME REST NOW YOU CAN MOVE AHEAD";
  static constexpr float kFadeSeconds = 1.0f;
  static constexpr float kRestSeconds = 2.0f;

  engine::Ref<engine::Image> fade;        // full-screen night cover, transparent at start
  engine::Ref<engine::GameObject> label;  // the "RESTING..." text, shown while the cover is up
  bool resting = false;                   // a rest is in progress

  // The rest button: ignored while a rest is in progress.
  void TakeRest();

  static void Register(engine::Registry& registry);

 private:
  engine::Routine Rest();
  void SetCover(float alpha);
};

}  // namespace game
