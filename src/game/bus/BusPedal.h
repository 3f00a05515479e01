#pragma once
// The game's rules on an on-screen pedal of the vehicle package (the PedalButton on the same
// object, or the one named in `pedal`): a press with the engine off starts it, the brake cancels
// cruise control and lights the bus's brake lights while held, and cruise control holds the
// accelerator down every frame, so lifting the finger does not stop the bus accelerating up to
// the cruise speed.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace vehicle {
class PedalButton;
}

namespace engine {
class Registry;
}

namespace game {

class BusPedal : public engine::Component {
 public:
  engine::Ref<vehicle::PedalButton> pedal;  // empty: the PedalButton on this object

  // Run by the pedal after its `pressing` flag changed.
  void OnPedalPressed();
  void OnPedalReleased();

  void Awake() override;
  void Update() override;

  static void Register(engine::Registry& registry);

 private:
  vehicle::PedalButton* Pedal() const;
  void ShowBrakeLights(bool shown) const;
};

}  // namespace game
