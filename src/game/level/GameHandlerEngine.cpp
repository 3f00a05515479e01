// GameHandler: the engine buttons. The engine button fades from one colour to the other over one
// second of game time and only then turns the engine on or off, so the bus starts when the
// animation has played, not when the finger lands.

#include <cmath>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/core/SoundManager.h"
#include "game/level/CabinUi.h"
#include "game/level/GameHandler.h"
#include "packages/vehicle/VehicleController.h"

namespace game {

using namespace cabin_ui;

namespace {

// The three parts of an engine button, under one of its children.
struct EngineButtonParts {
  engine::Ref<engine::Image> image;  // child 0
  engine::Ref<engine::Image> fill;   // child 1, filled as the animation runs
  engine::Ref<engine::Text> label;   // child 2
};

EngineButtonParts PartsOf(const GameHandler::ObjectRef& button, int holderIndex) {
  EngineButtonParts parts;
  if (!button || button->transform().childCount() <= holderIndex) return parts;
  const engine::Transform& holder = button->transform().GetChild(holderIndex);
  auto part = [&holder](int index) -> engine::GameObject* {
    return holder.childCount() > index ? &holder.GetChild(index).gameObject() : nullptr;
  };
  if (auto* object = part(0)) parts.image = object->GetComponent<engine::Image>();
  if (auto* object = part(1)) parts.fill = object->GetComponent<engine::Image>();
  if (auto* object = part(2)) parts.label = object->GetComponent<engine::Text>();
  return parts;
}

// An 8-bit channel as a byte cast keeps it: the value taken modulo 256.
std::uint8_t Wrap(int value) { return static_cast<std::uint8_t>(((value % 256) + 256) % 256); }

// Colour A of the animation at `t` (0..1, a little past 1 on the last step): green rises with t
// while red falls from its start value; colour B swaps the two.
glm::u8vec4 ColourAt(float t) {
  const int level = static_cast<int>(std::floor(255.0f * t));
  return {Wrap(5 - level), Wrap(level), 0, 255};
}

glm::u8vec4 Swapped(const glm::u8vec4& colour) { return {colour.g, colour.r, colour.b, colour.a}; }

void SetEngineFlags(engine::World& world, bool running) {
  if (auto* vehicle = vehicle::VehicleController::ActivePlayer(world)) {
    vehicle->canControl = running;
    vehicle->engineRunning = running;
  }
}

void PlayEngineStart() {
  if (SoundManager::Instance) SoundManager::Instance->PlaySingleSFX(SoundType::EngineStart);
}

}  // namespace

void GameHandler::StartEngine() {
  auto* vehicle = vehicle::VehicleController::ActivePlayer(world());
  const bool wasRunning = vehicle != nullptr && vehicle->engineRunning;
  RestartEnginePulse();
  // The flags change only when the animation ends, so a second press within that second reads
  // the old state again and starts a second animation toward the same end.
  if (wasRunning) {
    StartCoroutine(ChangeEngineStatus(false));
  } else {
    StartCoroutine(ChangeEngineStatus(true));
    PlayEngineStart();
  }
}

void GameHandler::StartEngine2() {
  SetEngineFlags(world(), false);
  RestartEnginePulse();
  StartCoroutine(ChangeEngineStatus2(true));
  PlayEngineStart();
}

void GameHandler::RestartEnginePulse() {
  if (!EngineBtn) return;
  if (auto* animator = EngineBtn->GetComponent<engine::Animator>()) {
    animator->SetEnabled(false);  // a disabled animator goes back to its first state
    animator->SetEnabled(true);
  }
  if (auto* animation = EngineBtn->GetComponent<engine::Animation>()) {
    animation->Stop();
    animation->Play();
  }
}

engine::Routine GameHandler::ChangeEngineStatus(bool turnOn) {
  const EngineButtonParts parts = PartsOf(EngineBtn, 0);
  float t = 0.0f;
  while (t < 1.0f) {
    t += time().deltaTime();
    if (parts.fill) parts.fill->fillAmount = turnOn ? t : 1.0f - t;
    color = ColourAt(t);
    const glm::vec4 a = FromBytes(color);
    const glm::vec4 b = FromBytes(Swapped(color));
    Paint(parts.fill, turnOn ? a : b);
    Paint(parts.image, turnOn ? b : a);
    Paint(parts.label, turnOn ? b : a);
    co_await engine::NextFrame();
  }
  if (turnOn) {
    Paint(parts.fill, kGreen);
    Paint(parts.label, kRed);
    Write(parts.label, "STOP");
  } else {
    Paint(parts.fill, kRed);
    Paint(parts.image, kGreen);
    Paint(parts.label, kGreen);
    Write(parts.label, "Start");
  }
  SetEngineFlags(world(), turnOn);
}

engine::Routine GameHandler::ChangeEngineStatus2(bool turnOn) {
  if (!turnOn) co_return;
  const EngineButtonParts parts = PartsOf(EngineBtn2, 1);
  float t = 0.0f;
  while (t < 1.0f) {
    t += time().deltaTime();
    if (parts.fill) parts.fill->fillAmount = t;
    color = ColourAt(t);
    Paint(parts.fill, FromBytes(color));
    Paint(parts.image, FromBytes(Swapped(color)));
    Paint(parts.label, FromBytes(Swapped(color)));
    co_await engine::NextFrame();
  }
  Paint(parts.fill, kGreen);
  Paint(parts.image, kRed);
  Paint(parts.label, kRed);
  Write(parts.label, "STOP");
}

}  // namespace game
