#pragma once
// An on-screen pedal (accelerator or brake). A finger down on it sets `pressing`, lifting the
// finger clears it; while `pressing` is set the pedal's `input` rises toward 1 at `sensitivity`
// per second, and falls back to 0 at `gravity` per second when it is clear. The player driver
// reads `input` as throttle (GasBtn) or brake (BreakBtn). Game code may set `pressing` itself
// (cruise control holds the accelerator down) and adds its own behaviour to a press or a release
// through onPress / onRelease, which run after `pressing` changed.

#include "engine/ui/ListenerList.h"
#include "engine/ui/Selectable.h"

namespace engine {
class World;
}

namespace engine {
class Registry;
}

namespace vehicle {

class PedalButton : public engine::Selectable {
 public:
  bool GasBtn = false;       // this pedal is the accelerator
  bool BreakBtn = false;     // this pedal is the brake
  bool pressing = false;     // the pedal counts as pressed
  float sensitivity = 4.0f;  // per second the input rises while pressed
  float gravity = 6.0f;      // per second the input falls when released
  float input = 0.0f;        // 0..1, what the pedal gives the vehicle now (read only)

  engine::ListenerList<> onPress;
  engine::ListenerList<> onRelease;

  // What a finger does (also for scripts): Press sets `pressing`, Release clears it, then each runs
  // its listeners.
  void Press();
  void Release();

  // The accelerator (or brake) pedal active in the scene, or null.
  static PedalButton* Accelerator(engine::World& world);
  static PedalButton* Brake(engine::World& world);

  void OnPointerDown(const engine::PointerEventData& event) override;
  void OnPointerUp(const engine::PointerEventData& event) override;
  void Update() override;
  void OnDisable() override;

  static void Register(engine::Registry& registry);
};

}  // namespace vehicle
