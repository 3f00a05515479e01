#include "packages/vehicle/PedalButton.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"

namespace vehicle {

void PedalButton::Press() {
  pressing = true;
  onPress.Invoke();
}

void PedalButton::Release() {
  pressing = false;
  onRelease.Invoke();
}

void PedalButton::OnPointerDown(const engine::PointerEventData& event) {
  Selectable::OnPointerDown(event);
  if (IsInteractable()) Press();
}

void PedalButton::OnPointerUp(const engine::PointerEventData& event) {
  Selectable::OnPointerUp(event);
  Release();
}

void PedalButton::Update() {
  // Frame time: the pedal moves as the screen shows it, also while the game is paused in slow time.
  const float dt = time().deltaTime();
  input = pressing ? std::min(1.0f, input + sensitivity * dt) : std::max(0.0f, input - gravity * dt);
}

void PedalButton::OnDisable() {
  // A hidden pedal lets go (its release listeners run, so brake lights go out), or it would stay
  // floored until it is shown again.
  if (pressing) Release();
  input = 0.0f;
  Selectable::OnDisable();
}

namespace {

template <class Pick>
PedalButton* FindPedal(engine::World& world, Pick pick) {
  for (PedalButton* p : world.FindObjectsOfType<PedalButton>())
    if (p->isActiveAndEnabled() && pick(*p)) return p;
  return nullptr;
}

}  // namespace

PedalButton* PedalButton::Accelerator(engine::World& world) {
  return FindPedal(world, [](const PedalButton& p) { return p.GasBtn; });
}

PedalButton* PedalButton::Brake(engine::World& world) {
  return FindPedal(world, [](const PedalButton& p) { return p.BreakBtn; });
}

void PedalButton::Register(engine::Registry& registry) {
  auto type = registry.Add<PedalButton>("PedalButton");
  engine::Selectable::Fields(type);
  type.Field("GasBtn", &PedalButton::GasBtn)
      .Field("BreakBtn", &PedalButton::BreakBtn)
      .Field("pressing", &PedalButton::pressing)
      .Field("sensitivity", &PedalButton::sensitivity)
      .Field("gravity", &PedalButton::gravity)
      .Op("Press", &PedalButton::Press)
      .Op("Release", &PedalButton::Release);
}

}  // namespace vehicle
